// The three strikes of the enemy's special as three small shields beside the special shield: the
// strike to meet now is lit, a blocked one turns gold with a tick, a missed one red with a cross.
// It follows the special shield's count of strikes met and blocked after every frame's updates,
// so a tap and a timeout are both seen in the frame they happen.
#pragma once
#include <array>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Ui.h"

class ShieldSpecial;

class ShieldStrikeMarks : public fc::Component {
public:
    // scene data
    fc::Ref<ShieldSpecial> shield;             // the special shield it follows
    std::array<fc::Ref<fc::Image>, 3> marks;   // first strike first

    // the pictures and colours of a mark (scene data too)
    std::string pendingPicture = "StrikeShield", blockedPicture = "StrikeBlocked", missedPicture = "StrikeMissed";
    fc::Vec4 pendingColour{0.55f, 0.6f, 0.68f, 0.75f}, currentColour{0.3f, 0.72f, 1.0f, 1};
    fc::Vec4 blockedColour{1.0f, 0.82f, 0.25f, 1}, missedColour{1.0f, 0.32f, 0.28f, 1};

    // lifecycle
    void becameActive() override;
    void afterFrameUpdate() override;

    enum class Outcome { Pending, Blocked, Missed };
    [[nodiscard]] Outcome outcomeOf(int strike) const { return outcomes_[static_cast<std::size_t>(strike)]; }

private:
    void followStrikes();
    void showMarks();

    std::array<Outcome, 3> outcomes_{};
    int met_ = 0;       // strikes met when last seen
    int blocked_ = 0;   // of them blocked
};
