// What the plainest special move shares with the battle. `SpecialScript` derives from it, so
// `SpecialScript::damageInflicted` reads the same; the shield writes it through this header.
#pragma once
#include "platform/ClassWide.h"

struct SpecialScriptFields {
    // The damage the current enemy special does to the player after the shield, written by the
    // special shield before the enemy plays "Special". Every special move compares with it.
    static inline fc::ClassWide<int> damageInflicted{0};
};
