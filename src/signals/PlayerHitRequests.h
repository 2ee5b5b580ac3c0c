// The hit effects asked for on the player (an unblocked hit, a block, a special's hit). `PTEMP`
// derives from it and spawns them, so `PTEMP::highPlayerHit` reads the same; a move that only asks
// includes this.
#pragma once
#include "platform/ClassWide.h"

struct PlayerHitRequests {
    static inline fc::ClassWide<bool> highPlayerHit{false};      // the enemy's unblocked hit
    static inline fc::ClassWide<bool> playerBlock{false};        // the enemy's hit, blocked
    static inline fc::ClassWide<bool> specialPlayerHit{false};   // a killing or special hit on the player
};
