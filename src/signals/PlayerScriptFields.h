// What the fighters' controllers share: the enemy's blow as it lands and their requests.
// `PlayerScript` derives from it, so `PlayerScript::destroyPartner` reads the same; a reader that
// does not look a controller up includes only this.
#pragma once
#include "platform/ClassWide.h"

struct PlayerScriptFields {
    static inline fc::ClassWide<float> getDamage{0};           // the enemy's normal attack as it lands, whole
    static inline fc::ClassWide<bool> ChangeMat{false};        // request: the main dummy takes the fusion material
    static inline fc::ClassWide<bool> ChangeMat2{false};       // request: the partner dummy takes it
    static inline fc::ClassWide<bool> destroyPartner{false};   // request: the partner leaves the stage
    static inline fc::ClassWide<bool> enemyFinish{false};      // raised when the finishing move starts
};
