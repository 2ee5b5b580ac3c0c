// What the shield of the enemy's special shares with the battle: its requests, the strikes it
// blocked and the damage rule. `ShieldSpecial` derives from it, so `ShieldSpecial::result` reads
// the same; a reader that needs only these includes this header, not the shield's behaviour.
#pragma once
#include "platform/ClassWide.h"

struct ShieldSpecialFields {
    static inline fc::ClassWide<bool> resetSpecialShield{false};   // request: set the special shield up
    static inline fc::ClassWide<bool> timeToInitial{false};        // request: start the next cycle
    static inline fc::ClassWide<bool> buttonListener{false};       // a tap is awaited in this cycle
    static inline fc::ClassWide<bool> cancelShield2{false};        // request: close everything
    static inline fc::ClassWide<int> result{0};                    // strikes blocked, 0..3

    static constexpr int kStrikes = 3;
    // What the enemy's special takes off the player after `blocked` strikes were blocked: the one
    // figure both the special's kill check and the health bars use.
    static float damageAfterBlocks(float damage, int blocked);
    static constexpr float kPartnerSetBack = 18;   // seconds taken off an unfilled partner gauge
};
