// The battle's health, gauges and end-of-battle requests, read and raised all through the battle.
// `HealthBarScript` derives from it and applies them after every frame, so
// `HealthBarScript::DestroyPrefChar` reads the same; a reader elsewhere includes only this.
#pragma once
#include <algorithm>

#include "platform/ClassWide.h"
#include "signals/BattlePhase.h"

struct HealthBarFields {
    // with their program-start values
    static inline fc::ClassWide<bool> DamageDoneP{false};   // request: the enemy's normal hit on the player
    static inline fc::ClassWide<bool> DamageDoneE{false};   // request: a hit on the enemy
    static inline fc::ClassWide<bool> damSPP{false};        // request: the enemy's special hit on the player
    static inline fc::ClassWide<bool> damSPE{false};        // request: the player's special hit on the enemy
    static inline fc::ClassWide<float> playerHealth{0};     // maximum health of the player
    static inline fc::ClassWide<float> enemyHealth{0};      // maximum health of the (first) enemy
    static inline fc::ClassWide<float> eCurrentHealth{0};
    static inline fc::ClassWide<float> pCurrentHealth{0};
    static inline fc::ClassWide<float> partnerFillGauge{0};   // seconds the partner gauge takes to fill
    static inline fc::ClassWide<float> fillerPartner{0};      // partner gauge progress, seconds
    static inline fc::ClassWide<float> playerGauge{0};        // 0..100
    static inline fc::ClassWide<float> enemyGauge{0};         // 0..100
    static inline fc::ClassWide<int> enemyLevel{0};           // the first enemy's level
    static inline fc::ClassWide<bool> enemyJustOne{false};    // only one enemy is left in this battle
    static inline fc::ClassWide<bool> StatGathered{false};    // bars set up; refreshed until the battle starts
    static inline fc::ClassWide<bool> fighterPublished{
        false};   // request: a fighter of the battle published its values
    static inline fc::ClassWide<bool> playerHealthNot0{false};
    static inline fc::ClassWide<bool> enemyHealthNot0{false};
    static inline fc::ClassWide<int> spEnemyDamage{0};     // damage of the player's special move
    static inline fc::ClassWide<bool> Youwinning{false};   // request: show the win
    static inline fc::ClassWide<bool> YouLosing{false};    // request: show the loss
    static inline fc::ClassWide<bool> hideHealthBar{false};
    static inline fc::ClassWide<bool> showHealthBar{false};
    static inline fc::ClassWide<bool> doubleSpecial{false};   // the partner joins the player's special
    static inline fc::ClassWide<bool> goMash{false};          // a mashing screen is counting
    static inline fc::ClassWide<float> mashingTime{0};        // seconds left on the mashing screen
    static constexpr float kMashingSeconds = 5;               // a mashing screen's length
    static inline fc::ClassWide<bool> isLethalForPlayer{false};
    static inline fc::ClassWide<bool> changeEnemy{false};   // request: the second enemy replaces the first
    static inline fc::ClassWide<int> dieReasonP{PlayerDieReason::kStands};   // see BattlePhase.h
    static inline fc::ClassWide<int> dieReasonE{EnemyDieReason::kKnockedDown};
    static inline fc::ClassWide<bool> resetEnemyBar{false};     // request: refresh the enemy name
    static inline fc::ClassWide<bool> HoldSpecial{false};       // the partner's assist attack is running
    static inline fc::ClassWide<bool> DestroyPrefChar{false};   // request: every fighter and stage leaves
    static inline fc::ClassWide<bool> gameEnds{false};          // the battle has ended (win or loss)
    static inline fc::ClassWide<bool> EnemyDieScreen{false};    // request: play the enemy's death

    // Takes seconds off the partner gauge; it never drops below empty.
    static void setBackPartnerGauge(float seconds) { fillerPartner = std::max(0.0f, fillerPartner - seconds); }
};
