// The values each fighter's statistics publish for its role (damage, gauge rates, names) and the
// current hit's damage, read all through the battle. `PlayerStat` derives from it, so
// `PlayerStat::comDamageEnemy` reads the same; a reader that does not look statistics up includes
// only this.
#pragma once
#include <string>

#include "platform/ClassWide.h"

struct PlayerStatFields {
    // published by role
    static inline fc::ClassWide<int> enemyType{0};              // role 3
    static inline fc::ClassWide<float> specialEnemyDamage{0};   // role 1: the hero's special damage
    static inline fc::ClassWide<float> DamageDoneToEnemy{0};    // damage of the current hit, whole
    static inline fc::ClassWide<bool> damageHalven{false};      // the current hit is a bad attack
    static inline fc::ClassWide<float> rateOfGaugeP{0};         // role 1: player gauge gain per hit
    static inline fc::ClassWide<float> rateOfGaugeE{0};         // role 3: enemy gauge gain per player hit
    static inline fc::ClassWide<float> playerSpeed{0};          // role 1
    static inline fc::ClassWide<std::string> playerName{""};    // role 1
    static inline fc::ClassWide<std::string> enemy1Name{""};    // role 3
    static inline fc::ClassWide<std::string> enemy2Name{""};    // role 4
    static inline fc::ClassWide<int> enemyLevel{0};             // role 3
    static inline fc::ClassWide<bool> addBonus{false};          // request: raise the hero's attacks by bonusValue
    static inline fc::ClassWide<int> bonusValue{0};
    static inline fc::ClassWide<float> comDamageEnemy{0};   // role 3: enemy normal attack, whole; 0 = not published
    static inline fc::ClassWide<float> comSpecialDamageEnemy{0};     // role 3: enemy special before shields
    static inline fc::ClassWide<float> comDamagePartner{0};          // role 2: combination attack damage
    static inline fc::ClassWide<float> comSpecialDamagePartner{0};   // role 2: share of a double special
    static inline fc::ClassWide<float> partnerFillingTime{0};        // role 2: seconds to fill the partner gauge
    static inline fc::ClassWide<std::string> partnerName{""};        // role 2
    static inline fc::ClassWide<int> BonusCase{0};                   // 0 neutral, 1 advantage, 2 disadvantage
};
