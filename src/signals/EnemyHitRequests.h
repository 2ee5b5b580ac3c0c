// The hit effects asked for on the enemy (a good hit, a block, a special's hit, sparks). `XTEMP`
// derives from it and spawns them, so `XTEMP::highEnemyHit` reads the same; a move or a projectile
// that only asks includes this.
#pragma once
#include "platform/ClassWide.h"

struct EnemyHitRequests {
    static inline fc::ClassWide<bool> highEnemyHit{false};      // a good hit on the enemy
    static inline fc::ClassWide<bool> enemyBlock{false};        // the enemy blocked a bad attack
    static inline fc::ClassWide<bool> specialEnemyHit{false};   // a special's hit on the enemy
    static inline fc::ClassWide<bool> SparksOn{false};          // impact sparks
    static inline fc::ClassWide<bool> testAll{false};           // the viewer's test burst
};
