// The roster and the shared selection state.
#pragma once
#include "platform/ClassWide.h"
#include "platform/Component.h"

class CharSpaceScript : public fc::Component {
public:
    // class-wide, with their program-start values
    static inline fc::ClassWide<int> restartSpin{3};   // partner re-spins left
    static inline fc::ClassWide<bool> continuedGame{false};   // keep the current pair for the next battle
    static inline fc::ClassWide<bool> playFirst{true};        // the next battle shows the tutorial
    static inline fc::ClassWide<float> mergeBonusAttack{0.0f}, bonusSpeed{0.0f}, bonusHealth{0.0f},
        bonusSpecial{0.0f};
};
