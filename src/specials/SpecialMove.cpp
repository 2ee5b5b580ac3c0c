#include "specials/SpecialMove.h"

#include <string>

#include "battle/CharStatusScript.h"
#include "battle/CombinationAttack.h"
#include "battle/PlayerScript.h"
#include "battle/PlayerTurnScript.h"
#include "effects/AuraScript.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "signals/CameraRequests.h"
#include "signals/EnemyHitRequests.h"
#include "signals/HealthBarFields.h"
#include "signals/PlayerHitRequests.h"
#include "signals/SoundRequests.h"
#include "signals/SpecialScriptFields.h"

// ---- the hit and the hand-back

// The damage itself is applied by the health bars in their next frame; here we only predict the
// outcome to pick the reaction and the camera.
void SpecialMove::landSpecialHit(int role, float& ecurH) {
    using HB = HealthBarFields;
    switch (role) {
    case 1: {   // the main hero's special hits the enemy
        ecurH = HB::eCurrentHealth - static_cast<float>(HB::spEnemyDamage.get());
        HB::damSPE = true;
        PlayerTurnScript::enemyAnim->play("Died");
        if (ecurH > 0) {
            // a knock-down: the end of "Died" brings the enemy back to "idle"
            HB::dieReasonE = EnemyDieReason::kKnockedDown;
        } else {
            // damage equal to the remaining health is a fall too
            HB::dieReasonE = HB::enemyJustOne ? EnemyDieReason::kShowDeath : EnemyDieReason::kNextEnemy;
            PlayerTurnScript::enemyAnim->speed = 0.5f;
            CameraRequests::enemyTargetCamOn = true;
            CameraRequests::camChangeNow = true;
        }
        EnemyHitRequests::specialEnemyHit = true;
        break;
    }
    case 2:   // the partner's half of a double special: the main hero's hit applies the damage
        PlayerTurnScript::enemyAnim->play("Died");
        HB::dieReasonE = EnemyDieReason::kKnockedDown;
        EnemyHitRequests::specialEnemyHit = true;
        break;
    case 3:   // the enemy's special hits the player
        HB::damSPP = true;
        if (HB::isLethalForPlayer) {
            // exactly the remaining health leaves the hero standing
            if (HB::pCurrentHealth < static_cast<float>(SpecialScriptFields::damageInflicted.get())) {
                HB::dieReasonP = PlayerDieReason::kDead;
                PlayerTurnScript::gameNotOver = false;
                PlayerTurnScript::gameResult = GameResult::kLost;
            } else {
                HB::isLethalForPlayer = false;
                HB::dieReasonP = PlayerDieReason::kStands;
            }
            PlayerTurnScript::mainAnim->play("Died");
            PlayerHitRequests::specialPlayerHit = true;
            CameraRequests::playerTargetCamOn = true;
            CameraRequests::camChangeNow = true;
        } else {
            PlayerTurnScript::mainAnim->play("Died");
            HB::dieReasonP = PlayerDieReason::kStands;
            PlayerHitRequests::specialPlayerHit = true;
        }
        break;
    default:   // the waiting enemy, the selection dummies, or a role not read yet
        break;
    }
}

void SpecialMove::handBackSpecial(fc::Log& log, int role, fc::Animator* own, HandBack how) {
    using HB = HealthBarFields;
    using PT = PlayerTurnScript;
    if (role == 4 && how.roleFourAsEnemy) role = 3;
    switch (role) {
    case 1:   // the main hero's special is over: the enemy's turn, or the enemy falls
        PT::enemy1MeshEnabled = true;
        if (HB::eCurrentHealth > 0) PT::prepareEnemyAttack = true;
        else if (HB::enemyJustOne) HB::EnemyDieScreen = true;
        else HB::changeEnemy = true;
        HB::showHealthBar = true;
        break;
    case 2:   // the partner's special is over: the main hero's special follows at once
        PT::playerMeshEnabled = true;
        PT::partnerMeshDisabled = true;
        PT::mainAnim->play("Special");
        PT::partnerAnim->play("idle");
        PT::enemyAnim->play("idle");
        CameraRequests::attCamOn = true;
        CameraRequests::camChangeNow = true;
        CombinationAttack::combinationSpecialActivated = false;
        PlayerScript::destroyPartner = true;
        break;
    case 3:   // the enemy's special is over: back to the player, or defeat
        PT::playerMeshEnabled = true;
        if (own && how.enemyIdle) own->play("idle");
        if (HB::pCurrentHealth > 0 || HB::dieReasonP == PlayerDieReason::kStands) {
            PT::enemySpecialAttackState = false;
            PT::backToPlayerAttack = true;
            CameraRequests::mainCamOn = true;
            CameraRequests::camChangeNow = true;
        } else {
            HB::YouLosing = true;
            if (how.logWasted) log.write("You're WASTED");
        }
        HB::showHealthBar = true;
        break;
    default: break;
    }
}

// ---- learning the role

void SpecialMove::findControllerAndRoleHolder() {
    thisAnimator = getComponent<fc::Animator>();
    IDnumber = getComponentInParent<CharStatusScript>();
}

void SpecialMove::pollRole() {
    // the container's role is read once; a fighter never changes role while it stands there
    if (statusNumber == 0 && IDnumber) statusNumber = IDnumber->StatusNumber;
}

void SpecialMove::mirrorRole(const PlayerScript* fighter) {
    if (fighter && statusNumber != fighter->statusIs) statusNumber = fighter->statusIs;
}

// ---- auras and the hit effect

void SpecialMove::spawnAuraOnCharacter(fc::TemplateRef aura) {
    if (!aura) {
        world().log().contentFault(std::string(memberName()) + " on \"" + gameObject().name +
                                   "\" has no aura template");
        return;
    }
    // spawned with the fighter's own local rotation; the aura then keeps itself at our origin
    world().instantiateAt(aura->name, transform().position(), transform().localRotation, &gameObject());
}

fc::GameObject* SpecialMove::spawnAuraIn(fc::TemplateRef aura, fc::GameObject* container) {
    if (!aura || !container) {
        world().log().contentFault(std::string(memberName()) + " on \"" + gameObject().name +
                                   "\" has no aura or aura container");
        return nullptr;
    }
    fc::GameObject* spawned = world().instantiate(aura->name, container);
    if (spawned) {
        spawned->transform().localPosition = container->transform().localPosition;
        spawned->transform().localRotation = container->transform().localRotation;
    }
    return spawned;
}

void SpecialMove::switchAuraOffAfter(float seconds) { startSequence(killAuraAfter(seconds)); }

fc::Sequence SpecialMove::killAuraAfter(float seconds) {
    auracontrol = getComponentInChildren<AuraScript>();
    co_await fc::waitSeconds(seconds);
    // no aura spawned (or already gone): nothing to switch off
    if (AuraScript* aura = auracontrol.get()) aura->killAura = true;
}

void SpecialMove::switchBeamOffSoon(fc::Ref<fc::GameObject> beam, bool& pending) {
    pending = true;
    startSequence(destroyBeam(beam, pending));
}

// `pending` is a field of this component, and the sequence ends with it
fc::Sequence SpecialMove::destroyBeam(fc::Ref<fc::GameObject> beam, bool& pending) {
    constexpr float kBeamOffSeconds = 0.2f;
    co_await fc::waitSeconds(kBeamOffSeconds);
    beam->setActive(false);
    pending = false;
}

void SpecialMove::HitSound() { SoundRequests::play(SoundRequests::groundHitOn); }
void SpecialMove::Swissh() { SoundRequests::play(SoundRequests::swisshOn); }
void SpecialMove::FlyBySound() { SoundRequests::play(SoundRequests::planeFlyByOn); }

// an enemy's special hits the player, anyone else's the enemy
void SpecialMove::Explode() {
    if (statusNumber > 2) PlayerHitRequests::specialPlayerHit = true;
    else EnemyHitRequests::specialEnemyHit = true;
}

namespace specials {

fc::Sequence raiseFor(fc::ClassWide<bool>& flag, float seconds) {
    flag = true;
    co_await fc::waitSeconds(seconds);
    flag = false;
}

}   // namespace specials
