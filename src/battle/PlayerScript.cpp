// The fighter controller: role lookup, removal on request, and the receivers of the keyed moments
// that carry the enemy's turn, the reactions, the deaths and the partner's assist attack.
#include "battle/PlayerScript.h"

#include <cmath>

#include "battle/CharStatusScript.h"
#include "battle/CombinationAttack.h"
#include "battle/P2TEMP.h"
#include "battle/PTEMP.h"
#include "battle/PlayerStat.h"
#include "battle/ShieldPrepareScript.h"
#include "platform/Operations.h"
#include "platform/World.h"
#include "signals/CameraRequests.h"
#include "signals/CameraSpecialScriptFields.h"
#include "signals/CameraStillFields.h"
#include "signals/HealthBarFields.h"
#include "signals/PlayerTurnScriptFields.h"
#include "signals/SelectionCamScriptFields.h"
#include "signals/ShieldSpecialFields.h"
#include "signals/SoundRequests.h"

namespace {
float truncated(float v) { return std::trunc(v); }

// The enemy's and the main hero's clips run at one speed through the enemy's attack.
// the partner's assist goes in beats of a tenth of a second: the hit counts, the partner leaves
constexpr float kAssistBeatSeconds = 0.1f;

void setFighterSpeed(float speed) {
    PlayerTurnScriptFields::enemyAnim->speed = speed;
    PlayerTurnScriptFields::mainAnim->speed = speed;
}

void cameraCut(fc::ClassWide<bool>& view) {
    view = true;
    CameraRequests::camChangeNow = true;
}

// The enemy's special begins: its special view, its special taunt, the special notice.
void startEnemySpecial() {
    cameraCut(CameraRequests::spECamOn);
    PlayerTurnScriptFields::enemyAnim->play("SpecialTaunt");
    PlayerTurnScriptFields::enemySpecialAttackState = true;
}

}   // namespace

void PlayerScript::becameActive() {
    Rend = meshObject->getComponent<fc::MeshRenderer>();
    statusContainer = getComponentInParent<CharStatusScript>();
    Controller = getComponent<fc::Animator>();
    ThisPlayerStat = getComponent<PlayerStat>();
    startSequence(GetStatusNumber());
}

fc::Sequence PlayerScript::GetStatusNumber() {
    // the container's role is read once the fighter has settled in it, the statistics a little later
    constexpr float kRoleReadSeconds = 0.4f;
    constexpr float kStatsAfterRoleSeconds = 0.2f;
    co_await fc::waitSeconds(kRoleReadSeconds);
    // A character outside any container (or in one of role 0) keeps the role it has.
    statusContainer = getComponentInParent<CharStatusScript>();
    if (statusContainer && statusContainer->StatusNumber != 0) statusIs = statusContainer->StatusNumber;
    co_await fc::waitSeconds(kStatsAfterRoleSeconds);
    ThisPlayerStat->updateStat = true;
}

void PlayerScript::frameUpdate() {
    if (fc::takeRequest(test)) {
        Controller->play("Special");
        Rend->visible = true;
    }
    if (pausingTest && justATest) Controller->speed = 0;
    if (justATest && !pausingTest) Controller->speed = 1;

    // The selection dummies take the fusion glow when asked.
    const bool heroDummy = statusIs == FighterRole::kHeroDummy;
    const bool partnerDummy = statusIs == FighterRole::kPartnerDummy;
    if ((heroDummy && ChangeMat) || (partnerDummy && ChangeMat2)) {
        Rend = meshObject->getComponent<fc::MeshRenderer>();
        Rend->material = SelectionCamScriptFields::lightMat;
        (heroDummy ? ChangeMat : ChangeMat2) = false;
    }
    if (heroDummy || partnerDummy) {
        if (SelectionCamScriptFields::destroyDummy) gameObject().destroy();
        if (partnerDummy && SelectionCamScriptFields::destroyJustPartnerDummy) gameObject().destroy();
    }
    if (HealthBarFields::DestroyPrefChar) {
        // A fighter still waiting to learn its role (0.4 s of game time, which a paused game
        // stretches) takes it from its container now, or it would outlive the request and stand
        // beside the next fighter brought into its place.
        if (statusIs == 0 && statusContainer && statusContainer->StatusNumber != 0)
            statusIs = statusContainer->StatusNumber;
        if (statusIs >= 1 && statusIs <= 4) leaveWithTheBattle();
        else return;
    }
    // The waiting second enemy leaves when the battle proper begins; it returns as the replacement.
    if (statusIs == 4 && PlayerTurnScriptFields::playState == PlayState::kPlayerAttack) gameObject().destroy();
    if (statusIs == 2 && destroyPartner) startSequence(DestroyingPartner());
}

// The fighter goes at the end of this frame, and its clip stops now: a keyed moment passed later in
// the frame would hand its move back to a battle that is over (an enemy's special ending as PLAY
// AGAIN is pressed would ask for the gone hero's mesh, or the player's turn, on the menu).
void PlayerScript::leaveWithTheBattle() {
    if (fc::Animator* clip = Controller.get()) clip->setEnabled(false);
    gameObject().destroy();
}

fc::Sequence PlayerScript::DestroyingPartner() {
    destroyPartner = false;
    co_await fc::endOfFrame();
    gameObject().destroy();
}

void PlayerScript::StartTaunt() {
    cameraCut(CameraRequests::spECamOn);
    PlayerTurnScriptFields::playerMeshDisabled = true;
}

void PlayerScript::endTaunt() {
    if (statusIs != 3 && statusIs != 4) return;
    cameraCut(CameraRequests::playerTargetCamOn);
    CombinationAttack::deActivatePartnerMesh = true;
    if (PlayerTurnScriptFields::partnerReady) {
        CombinationAttack::enablePartnerDefenseOption = true;
    } else {
        PlayerTurnScriptFields::enemyNormalAttackState = true;
        PlayerTurnScriptFields::combinationAttackOption = false;
    }
    PlayerTurnScriptFields::playerMeshEnabled = true;
    PlayerTurnScriptFields::mainAnim->play("idle");
}

void PlayerScript::EnemyAttack1() {
    if (CombinationAttack::combinationDefendActivated) {
        ShieldPrepareScript::cancelShield = true;   // the partner defends: no tap
        return;
    }
    ShieldPrepareScript::goShieldGo = true;
    setFighterSpeed(ShieldPrepareScript::kSlowFighterSpeed);
    ShieldPrepareScript::waitingForReaction = false;
    world().setTimeScale(1);
    if (HealthBarFields::pCurrentHealth <= 0) HealthBarFields::isLethalForPlayer = true;
}

void PlayerScript::EnemyAttack2() {
    pHealth = HealthBarFields::pCurrentHealth;
    const float damage = PlayerStat::comDamageEnemy;
    if (!CombinationAttack::combinationDefendActivated) {
        // A shield that held takes a quarter off.
        getDamage = ShieldPrepareScript::defendSucceed ? truncated(damage * ShieldPrepareScript::kBlockedHitShare)
                                                       : truncated(damage);
        startSequence(enemyAttackReaction());
        ShieldPrepareScript::foldShields = true;
        setFighterSpeed(0.5f);
        HealthBarFields::DamageDoneP = true;
    } else {
        // The partner takes the blow with the hero: half damage, which can still be the last.
        getDamage = truncated(damage * 0.5f);
        HealthBarFields::DamageDoneP = true;
        PlayerTurnScriptFields::partnerAnim->play("Block");
        P2TEMP::partnerBlock = true;
        ShieldPrepareScript::cancelShield = true;
        startSequence(partnerDefendedReaction());
    }
    SoundRequests::AhOn = true;
    SoundRequests::play(SoundRequests::PunchSound);
    PlayerTurnScriptFields::enemyAnim->setBool("EnemyNormalAttack", false);
    PlayerTurnScriptFields::turnOnZoomEnemy = true;
}

fc::Sequence PlayerScript::enemyAttackReaction() {
    co_await fc::endOfFrame();
    if (pHealth - getDamage <= 0) {
        heroFalls();
    } else if (ShieldPrepareScript::defendSucceed) {
        PlayerTurnScriptFields::mainAnim->play("Block");
        PTEMP::playerBlock = true;
    } else {
        PlayerTurnScriptFields::mainAnim->play("GetHit");
        PTEMP::highPlayerHit = true;
    }
}

// A blow the partner shared that still takes the hero's last health ends the battle as any other.
fc::Sequence PlayerScript::partnerDefendedReaction() {
    co_await fc::endOfFrame();
    if (pHealth - getDamage <= 0) heroFalls();
}

void PlayerScript::heroFalls() {
    PlayerTurnScriptFields::mainAnim->play("Died");
    PTEMP::specialPlayerHit = true;
    cameraCut(CameraRequests::playerTargetCamOn);
    PlayerTurnScriptFields::gameNotOver = false;
    PlayerTurnScriptFields::gameResult = GameResult::kLost;
    HealthBarFields::YouLosing = true;
}

void PlayerScript::EnemyAttack3() {
    if (!CombinationAttack::combinationDefendActivated) {
        if (HealthBarFields::pCurrentHealth > 0) {
            if (PlayerTurnScriptFields::enemySpecialFull) {
                startEnemySpecial();
                PlayerTurnScriptFields::playerMeshDisabled = true;
            } else {
                PlayerTurnScriptFields::backToPlayerAttack = true;
                PlayerTurnScriptFields::enemyAnim->play("idle");
            }
            ShieldPrepareScript::waitingForReaction = false;
            ShieldPrepareScript::goShieldGo = false;
        } else {
            PlayerTurnScriptFields::gameResult = GameResult::kLost;
            PlayerTurnScriptFields::gameNotOver = false;
        }
        ShieldPrepareScript::cancelShield = true;
    } else if (HealthBarFields::pCurrentHealth <= 0) {
        // the blow was the last: no special and no turn after it
        PlayerTurnScriptFields::gameResult = GameResult::kLost;
        PlayerTurnScriptFields::gameNotOver = false;
    } else if (PlayerTurnScriptFields::enemySpecialFull) {
        // The enemy special view hides the main hero by itself.
        HealthBarFields::isLethalForPlayer = true;
        startEnemySpecial();
    } else {
        PlayerTurnScriptFields::backToPlayerAttack = true;
        cameraCut(CameraRequests::mainCamOn);
    }
    CombinationAttack::resetCharPos = true;
    setFighterSpeed(1);
    world().setTimeScale(1);
    destroyPartner = true;
    CombinationAttack::combinationDefendActivated = false;
}

void PlayerScript::endReaction() {
    if (statusIs != 3) return;
    const int combo = PlayerTurnScriptFields::comboCount;
    if (!PlayerTurnScriptFields::comboIsActive) PlayerTurnScriptFields::attackSpace = true;
    if (combo > 2) PlayerTurnScriptFields::attackSpace = true;
    if (PlayerTurnScriptFields::comboIsActive && PlayerTurnScriptFields::attacksucceed && combo >= 1 && combo <= 2) {
        PlayerTurnScriptFields::waitForAttack = true;   // the next combo press is awaited
        if (PlayerTurnScriptFields::FinishingMove) PlayerTurnScriptFields::attackSpace = true;
    }
}

void PlayerScript::checkPartner() {
    if (statusIs == 1) {
        if (PlayerTurnScriptFields::partnerReady) {
            CombinationAttack::enablePartnerSpecialOption = true;
            CameraSpecialScriptFields::turnOffInstructionText = true;
        } else {
            HealthBarFields::doubleSpecial = false;
            CameraSpecialScriptFields::activateScreen = true;
        }
        ShieldPrepareScript::cancelShield = true;
        HealthBarFields::playerGauge = 0;
        PlayerTurnScriptFields::playerSpecialFull = false;
    } else if (statusIs == 3 || statusIs == 4) {
        cameraCut(CameraRequests::spPCamOn);
    }
}

void PlayerScript::endSpecialTaunt() {
    if (statusIs == 2) {
        CameraStillFields::activateMashingScreen = true;
    } else if (statusIs == 3 || statusIs == 4) {
        ShieldSpecialFields::resetSpecialShield = true;
        PlayerTurnScriptFields::playerMeshEnabled = true;
    }
}

void PlayerScript::endDie() {
    if (statusIs == 3) {
        switch (HealthBarFields::dieReasonE) {
        case EnemyDieReason::kKnockedDown: Controller->play("idle"); break;
        case EnemyDieReason::kShowDeath: HealthBarFields::EnemyDieScreen = true; break;
        case EnemyDieReason::kNextEnemy: HealthBarFields::changeEnemy = true; break;
        case EnemyDieReason::kBattleWon:
            HealthBarFields::Youwinning = true;
            gameObject().destroy();
            break;
        default: break;
        }
    } else if (statusIs == 1 && HealthBarFields::dieReasonP == PlayerDieReason::kStands) {
        Controller->play("idle");
    }
}

void PlayerScript::AssistHit() {
    ecurH = HealthBarFields::eCurrentHealth - PlayerStat::comDamagePartner;
    PlayerStat::DamageDoneToEnemy = PlayerStat::comDamagePartner;
    CombinationAttack::combinationAttackActivated = false;
    HealthBarFields::HoldSpecial = true;
    startSequence(HitCalculation());
}

fc::Sequence PlayerScript::HitCalculation() {
    co_await fc::endOfFrame();
    co_await fc::waitSeconds(kAssistBeatSeconds);
    HealthBarFields::DamageDoneE = true;
    if (ecurH > 0) co_return;
    if (HealthBarFields::enemyJustOne) {
        // The partner's blow leaves the last enemy to the finishing special.
        PlayerTurnScriptFields::executePlayerSpecial = true;
        CombinationAttack::deActivatePartnerMesh = true;
        PlayerTurnScriptFields::FinishingMove = true;
        Controller->play("idle");
    } else {
        PlayerTurnScriptFields::enemyAnim->play("Died");
        cameraCut(CameraRequests::enemyTargetCamOn);
        PlayerTurnScriptFields::negateAttackBecauseEnemyDied = true;
        HealthBarFields::dieReasonE = EnemyDieReason::kNextEnemy;
        HealthBarFields::eCurrentHealth = 0;
    }
    co_await fc::endOfFrame();
    co_await fc::waitSeconds(kAssistBeatSeconds);
    startSequence(DestroyingPartner());
}

void PlayerScript::EndAssist() {
    if (PlayerTurnScriptFields::FinishingMove || PlayerTurnScriptFields::playerSpecialFull)
        PlayerTurnScriptFields::executePlayerSpecial = true;
    else PlayerTurnScriptFields::prepareEnemyAttack = true;
    startSequence(endAssistSequence());
}

fc::Sequence PlayerScript::endAssistSequence() {
    co_await fc::endOfFrame();
    co_await fc::waitSeconds(kAssistBeatSeconds);
    HealthBarFields::HoldSpecial = false;
    startSequence(DestroyingPartner());
}

void PlayerScript::LeftPro() { exeLeft = true; }
void PlayerScript::RightPro() { exeRight = true; }

void PlayerScript::RandomAh() { SoundRequests::play(SoundRequests::AhOn); }

void PlayerScript::RandomHowl() { SoundRequests::play(SoundRequests::HowlOn); }

void PlayerScript::addOperations() {
    fc::addOperations<PlayerScript>({
        {"StartTaunt", &PlayerScript::StartTaunt},
        {"endTaunt", &PlayerScript::endTaunt},
        {"EnemyAttack1", &PlayerScript::EnemyAttack1},
        {"EnemyAttack2", &PlayerScript::EnemyAttack2},
        {"EnemyAttack3", &PlayerScript::EnemyAttack3},
        {"endReaction", &PlayerScript::endReaction},
        {"checkPartner", &PlayerScript::checkPartner},
        {"endSpecialTaunt", &PlayerScript::endSpecialTaunt},
        {"endDie", &PlayerScript::endDie},
        {"AssistHit", &PlayerScript::AssistHit},
        {"EndAssist", &PlayerScript::EndAssist},
        {"LeftPro", &PlayerScript::LeftPro},
        {"RightPro", &PlayerScript::RightPro},
        {"RandomAh", &PlayerScript::RandomAh},
        {"RandomHowl", &PlayerScript::RandomHowl},
    });
}
