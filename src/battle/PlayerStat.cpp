// Fighter statistics: activation, the per-role publishing, the type advantage and the damage of
// each hit of the player's attack phase.
#include "battle/PlayerStat.h"

#include <cmath>

#include "battle/CharStatusScript.h"
#include "battle/PlayerScript.h"
#include "battle/XTEMP.h"
#include "platform/GameObject.h"
#include "platform/Operations.h"
#include "platform/World.h"
#include "signals/CamShakerFields.h"
#include "signals/HealthBarFields.h"
#include "signals/PartnerShakeCamFields.h"
#include "signals/PlayerTurnScriptFields.h"
#include "signals/SelectionPicks.h"
#include "signals/SoundRequests.h"

namespace {
// Every damage figure is cut toward zero to a whole number before it is stored.
float truncated(float v) { return std::trunc(v); }

// The balance of the fight, as the game has always weighed it.
constexpr float kSpecialBonusWeight = 5;        // a special counts the type bonus five times
constexpr float kPartnerSpecialDivisor = 5;     // the partner brings a fifth of its special
constexpr float kPartnerFillBaseSeconds = 90;   // the partner gauge's fill time before speed
constexpr float kGaugeRateBase = 2.5f;          // a gauge's rate before level and speed
constexpr float kLoneEnemyGaugeRateBase = 4;
constexpr float kGaugeRatePerSpeed = 0.25f;
constexpr float kAttackPhaseOverGauge = 6;   // seconds the attack phase outlasts the gauge rate
constexpr float kTypeBonusDivisor = 10;      // a type advantage is worth a tenth of the punch
constexpr float kThirdHitBonus = 15;

}   // namespace

void PlayerStat::becameActive() {
    if (LevelofChar <= 2) LevelofChar = 2;
    // The merge bonus goes on every character, enemies included.
    const float merge = SelectionPicks::mergeBonusAttack;
    punchAttack = punch + merge;
    kickAttack = kick + merge;
    energyAttack = energy + merge;
    roleStatus = getComponent<PlayerScript>();
}

void PlayerStat::frameUpdate() {
    if (statusNumber == FighterRole::kPartner) {
        comDamagePartner = truncated(punchAttack * 2 + energyAttack + kickAttack + bonusDamage * 2);
        comSpecialDamagePartner = truncated(Special / kPartnerSpecialDivisor + bonusDamage * kSpecialBonusWeight);
        partnerFillingTime = kPartnerFillBaseSeconds - Speed * 3;
        partnerName = Name;
    }
    if (addBonus && statusNumber == FighterRole::kHero) {
        punchAttack += static_cast<float>(bonusValue.get());
        kickAttack += static_cast<float>(bonusValue.get());
        energyAttack += static_cast<float>(bonusValue.get());
        addBonus = false;
    }
    if (updateStat) startSequence(retrieveStat());
    // The beaten first enemy leaves when the second one is called in.
    if (statusNumber == FighterRole::kEnemy && HealthBarFields::changeEnemy) gameObject().destroy();
    // The waiting second enemy leaves the stage once the player's first combo starts; it comes
    // back later as the replacement enemy.
    if (statusNumber == FighterRole::kWaitingEnemy && PlayerTurnScriptFields::comboCount > 0) {
        enemy2Name = Name;
        gameObject().destroy();
    }
    statusNumber = roleStatus->statusIs;
    followEnemyType();
    // The partner's values are the ones worked out by retrieveStat.
    if (statusNumber == FighterRole::kPartner && comDamagePartner != partnerDamage) {
        comDamagePartner = partnerDamage;
        comSpecialDamagePartner = partnerSpecialDamage;
        partnerFillingTime = partnerFillTime;
        partnerName = newPartnerName;
    }
    // A cleared enemy damage (battle set-up, replacement enemy) asks the current enemy to publish again.
    if (statusNumber == FighterRole::kEnemy && comDamageEnemy <= 0) publishCurrentEnemy();
}

// The enemy standing in the current enemy's place publishes what the battle reads of it, and the
// top bar takes its name from it: a replacement publishes a frame or so after it was taken over,
// so the bar's refresh follows the publishing, not the take-over.
void PlayerStat::publishCurrentEnemy() {
    publishEnemyValues();
    enemyType = Type;
    enemyLevel = LevelofChar;
    enemy1Name = Name;
    HealthBarFields::resetEnemyBar = true;
    HealthBarFields::fighterPublished = true;
}

void PlayerStat::publishEnemyValues() {
    const float attacks = punchAttack + energyAttack + kickAttack;
    switch (SelectionPicks::EnemyTotalNumber) {
    case 2:
        comDamageEnemy = truncated((attacks + bonusDamage * 2) * 2);
        comSpecialDamageEnemy = truncated(Special + bonusDamage * 2);
        rateOfGaugeE = static_cast<float>(LevelofChar) * 0.5f + kGaugeRateBase;
        break;
    case 1:
        // A lone enemy hits harder and fills its gauge faster.
        comDamageEnemy = truncated((attacks + bonusDamage * 3) * 3);
        comSpecialDamageEnemy = truncated(Special + bonusDamage * 3);
        rateOfGaugeE = static_cast<float>(LevelofChar) * 0.5f + kLoneEnemyGaugeRateBase;
        break;
    default: break;
    }
}

fc::Sequence PlayerStat::retrieveStat() {
    statusNumber = roleStatus->statusIs;
    BonusCalculation();
    co_await fc::endOfFrame();
    switch (statusNumber) {
    case FighterRole::kHero: gatherHeroValues(); break;
    case FighterRole::kEnemy: publishCurrentEnemy(); break;
    case FighterRole::kPartner:
        partnerSpecialDamage = truncated(bonusDamage * kSpecialBonusWeight + Special / kPartnerSpecialDivisor);
        partnerFillTime = kPartnerFillBaseSeconds - Speed * 3;
        partnerDamage = truncated(punchAttack * 2 + energyAttack + kickAttack + bonusDamage * 2);
        newPartnerName = Name;
        break;
    case FighterRole::kWaitingEnemy:
        enemy2Name = Name;
        HealthBarFields::fighterPublished = true;
        break;
    case FighterRole::kHeroDummy: SelectionPicks::canBeUpgraded = canMeetWizard; break;
    default: break;
    }
    co_await fc::endOfFrame();
    updateStat = false;
}

void PlayerStat::gatherHeroValues() {
    rateOfGaugeP = static_cast<float>(LevelofChar) * 0.5f + Speed * kGaugeRatePerSpeed + kGaugeRateBase +
                   SelectionPicks::bonusSpeed;
    specialEnemyDamage = heroSpecialDamage();
    PlayerTurnScriptFields::mainTimer = rateOfGaugeP + kAttackPhaseOverGauge;
    playerSpeed = Speed;
    playerName = Name;
    matchedEnemyType = bonusEnemyType;
    HealthBarFields::fighterPublished = true;
}

float PlayerStat::heroSpecialDamage() const {
    return truncated(Special + bonusDamage * kSpecialBonusWeight + SelectionPicks::bonusSpecial);
}

// The main hero may gather its values before the enemy it faces has published its type: the
// enemy comes on stage after the hero, and the type standing then is the last battle's enemy's.
// Once the enemy's own type is there, the match-up and the special's damage are worked out again.
void PlayerStat::followEnemyType() {
    if (statusNumber != FighterRole::kHero || matchedEnemyType < 0 || matchedEnemyType == enemyType) return;
    BonusCalculation();
    specialEnemyDamage = heroSpecialDamage();
    matchedEnemyType = enemyType;
}

void PlayerStat::BonusCalculation() {
    const int t = Type;
    const int e = enemyType;
    bonusEnemyType = e;
    // 1 beats 2, 2 beats 3, 3 beats 1; 4 and 5 beat each other; the two groups are neutral.
    const bool advantage =
        (t == 1 && e == 2) || (t == 2 && e == 3) || (t == 3 && e == 1) || (t == 4 && e == 5) || (t == 5 && e == 4);
    const bool disadvantage = (t == 3 && e == 2) || (t == 1 && e == 3) || (t == 2 && e == 1);
    const bool cycle = t >= 1 && t <= 3;
    const bool pair = t == 4 || t == 5;
    const bool enemyCycle = e >= 1 && e <= 3;
    const bool enemyPair = e == 4 || e == 5;
    const bool neutral = (cycle || pair) && (t == e || (cycle && enemyPair) || (pair && enemyCycle));
    // Every fighter works out its own bonus; the marker shows the main hero's against the enemy.
    const bool shown = statusNumber == FighterRole::kHero;
    if (advantage) {
        bonusDamage = punchAttack / kTypeBonusDivisor;
        if (shown) BonusCase = 1;
    } else if (disadvantage) {
        bonusDamage = -punchAttack / kTypeBonusDivisor;
        if (shown) BonusCase = 2;
    } else if (neutral) {
        if (shown) BonusCase = 0;   // the bonus of an earlier match-up stays
    }
}

void PlayerStat::getReaction() {
    damageHalven = !PlayerTurnScriptFields::attacksucceed;
    BonusCalculation();
    SoundRequests::GetHit1On = true;
    SoundRequests::play(SoundRequests::PunchSound);
    startSequence(reactionSequence());
    if (statusNumber == FighterRole::kPartner) PartnerShakeCamFields::partnerShakeOn = true;
}

fc::Sequence PlayerStat::reactionSequence() {
    co_await fc::endOfFrame();
    if (statusNumber == FighterRole::kHero) {
        CamShakerFields::shakeOn = true;
        float attack = 0;
        if (PlayerTurnScriptFields::lastButtonRed) attack = punchAttack;
        else if (PlayerTurnScriptFields::lastButtonGreen) attack = kickAttack;
        else if (PlayerTurnScriptFields::lastButtonYellow) attack = energyAttack;
        const auto r = static_cast<float>(world().random().range(0, 6));
        if (damageHalven) DamageDoneToEnemy = truncated(attack + bonusDamage + r - attack * 0.5f);
        else DamageDoneToEnemy = truncated(attack + bonusDamage + r);
        startSequence(actualReaction());
    } else if (statusNumber == FighterRole::kPartner) {
        // The partner's own damage goes through its assist hit; here the enemy only flinches.
        PlayerTurnScriptFields::enemyAnim->playFromStart("GetHit");
        damageHalven = false;
        XTEMP::highEnemyHit = true;
    }
}

fc::Sequence PlayerStat::actualReaction() {
    ecurH = HealthBarFields::eCurrentHealth - DamageDoneToEnemy;
    co_await fc::endOfFrame();
    if (statusNumber != FighterRole::kHero) co_return;
    // Only a non-final enemy dies from a hit; the last one falls to the finishing move, so even a
    // hit that takes it to nothing makes it flinch (the end of the flinch hands the turn on).
    const bool reacts = ecurH > 0 || HealthBarFields::enemyJustOne;
    auto deathCheck = [this] {
        if (ecurH <= 0 && !HealthBarFields::enemyJustOne) {
            PlayerTurnScriptFields::enemyAnim->play("Died");
            PlayerTurnScriptFields::negateAttackBecauseEnemyDied = true;
            HealthBarFields::dieReasonE = EnemyDieReason::kNextEnemy;
            HealthBarFields::eCurrentHealth = 0;
        }
    };
    if (damageHalven) {
        deathCheck();
        if (reacts) PlayerTurnScriptFields::enemyAnim->playFromStart("Block");
        XTEMP::enemyBlock = true;
    } else {
        XTEMP::highEnemyHit = true;
        deathCheck();
        if (reacts) {
            const int combo = PlayerTurnScriptFields::comboCount;
            if (combo == 2) {
                PlayerTurnScriptFields::enemyAnim->play("GetHitB");
            } else if (combo == 3) {
                PlayerTurnScriptFields::enemyAnim->play("GetHitC");
                DamageDoneToEnemy += kThirdHitBonus;   // the third hit's bonus comes after the lethal check
            } else if (combo <= 1) {
                PlayerTurnScriptFields::enemyAnim->playFromStart("GetHit");
            }
        }
    }
    HealthBarFields::DamageDoneE = true;
}

void PlayerStat::addOperations() {
    fc::addOperations<PlayerStat>({
        {"getReaction", &PlayerStat::getReaction},
    });
}
