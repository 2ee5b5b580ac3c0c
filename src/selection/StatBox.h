// A dummy's stat box on the selection stage: four bars (special, attack, speed, health) in whole
// eighths and the character's name, read from the statistics of the character standing in its
// container. Filled once per character; filled again when the box is shown again, or when its
// character went and the container holds a new one (with its spawn effect).
#pragma once
#include "platform/ClassWide.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Ui.h"

class PlayerStat;

class StatBox : public fc::Component {
public:
    fc::Ref<fc::GameObject> CharContainer;   // holds the character and its spawn effect
    fc::Ref<fc::GameObject> SpecialStat, AttackStat, SpeedStat, HealthStat;   // the four bar pictures
    fc::Ref<fc::GameObject> textBox;                                          // the name

    // class-wide, with their program-start values
    static inline fc::ClassWide<bool> DisableStat{false};   // while set, every stat box hides itself

    static constexpr float kSpecialFull = 3000;   // special strength of a full bar
    static constexpr float kAttackFull = 600;     // punch + kick + energy (+ twice the merge bonus)
    static constexpr float kSpeedStep = 0.125f;   // one eighth per point of speed
    static constexpr float kHealthFull = 5000;

    void becameActive() override;
    void frameUpdate() override;
    void becameInactive() override;

    // A fill raised to the next whole eighth: 0 stays 0, anything above 1 becomes 1.
    [[nodiscard]] static float toWholeEighths(float fill);

private:
    void findStatsOfNewCharacter();
    void fillBars();
    void stepBarsUp();

    fc::Ref<fc::Image> SpecialBar, AttackBar, SpeedBar, HealthBar;
    fc::Ref<fc::TextLabel> NameText;
    fc::Ref<PlayerStat> GetStat;   // the character's statistics
    bool UpdatedStat = false;      // the bars show the current character
    bool readjustment = false;     // the bars are still to be raised to whole eighths
};
