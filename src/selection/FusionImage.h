// The fusion page: shows the fused character's picture and counts 7 seconds down. The upgrade
// partner's fusion cannot be skipped and is carried out when the time is up; any other offer left
// alone for 7 seconds is dropped and the mission button comes up.
#pragma once
#include <functional>
#include <string>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Ui.h"

class FusionImage : public fc::Component {
public:
    fc::Ref<fc::GameObject> Fused;        // its image shows the fused character
    fc::Ref<fc::GameObject> SkipOption;   // the skip button
    fc::Ref<fc::TextLabel> countdown;     // the whole seconds left, for the player (optional)
    fc::Ref<fc::TextLabel> fusedName;     // the fused character's name (optional)
    // The name a pick's character carries (its stat box and the gallery show it); scene data.
    std::function<std::string(int pick)> nameOfPick;

    static constexpr float kOfferSeconds = 7;

    void becameActive() override;
    void frameUpdate() override;

    [[nodiscard]] float secondsLeft() const { return timer; }

private:
    float timer = kOfferSeconds;   // s left
    fc::Ref<fc::Image> TheIm;      // the image of Fused
};
