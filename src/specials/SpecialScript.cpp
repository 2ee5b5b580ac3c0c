#include "specials/SpecialScript.h"

#include "app/SoundManager.h"
#include "battle/CharStatusScript.h"
#include "battle/CombinationAttack.h"
#include "battle/HealthBarScript.h"
#include "battle/PTEMP.h"
#include "battle/PlayerScript.h"
#include "battle/PlayerTurnScript.h"
#include "battle/XTEMP.h"
#include "effects/AuraScript.h"
#include "platform/Log.h"
#include "platform/Operations.h"
#include "platform/World.h"
#include "staging/CameraControl.h"

static const fc::OperationTable<SpecialScript> kOperations{
    {"AuraOn", &SpecialScript::AuraOn},       {"AuraOff", &SpecialScript::AuraOff},
    {"BeamOn", &SpecialScript::BeamOn},       {"BeamOff", &SpecialScript::BeamOff},
    {"SpecialHit", &SpecialScript::SpecialHit}, {"SpecialEnd", &SpecialScript::SpecialEnd},
    {"HitSound", &SpecialScript::HitSound},   {"Swissh", &SpecialScript::Swissh},
    {"BoomSound", &SpecialScript::BoomSound},
};

void SpecialScript::beforeFirstFrame() {
    thisAnimator = getComponent<fc::Animator>();
    IDnumber = getComponentInParent<CharStatusScript>();
}

void SpecialScript::frameUpdate() {
    // the container's role is read once; a fighter never changes role while it stands there
    if (statusNumber == 0 && IDnumber) statusNumber = IDnumber->StatusNumber;
}

// ---- aura and beam

void SpecialScript::AuraOn() {
    if (!Aura) {
        fc::contentFault("SpecialScript on \"" + gameObject().name + "\" has no aura template");
        return;
    }
    // spawned with the fighter's own local rotation; the aura then keeps itself at our origin
    world().instantiateAt(Aura->name, transform().position(), transform().localRotation, &gameObject());
}

void SpecialScript::AuraOff() { startSequence(killAuraSoon()); }

fc::Sequence SpecialScript::killAuraSoon() {
    auracontrol = getComponentInChildren<AuraScript>();
    co_await fc::waitSeconds(0.1f);
    // no aura spawned (or already gone): nothing to switch off
    if (AuraScript* aura = auracontrol.get()) aura->killAura = true;
}

void SpecialScript::BeamOn() { SpeciumBeam->setActive(true); }

void SpecialScript::BeamOff() {
    KillBeamTrue = true;
    startSequence(destroyBeam());
}

fc::Sequence SpecialScript::destroyBeam() {
    co_await fc::waitSeconds(0.2f);
    SpeciumBeam->setActive(false);
    KillBeamTrue = false;
}

// ---- the hit and the hand-back

void SpecialScript::SpecialHit() { landSpecialHit(statusNumber, ecurH); }

void SpecialScript::SpecialEnd() { handBackSpecial(statusNumber, thisAnimator.get()); }

// The damage itself is applied by the health bars in their next frame; here we only predict the
// outcome to pick the reaction and the camera.
void SpecialScript::landSpecialHit(int role, float& ecurH) {
    using HB = HealthBarScript;
    switch (role) {
    case 1: {   // the main hero's special hits the enemy
        ecurH = HB::eCurrentHealth - static_cast<float>(HB::spEnemyDamage.get());
        HB::damSPE = true;
        PlayerTurnScript::enemyAnim->play("Died");
        if (ecurH > 0) {
            // a knock-down: the end of "Died" brings the enemy back to "idle"
            HB::dieReasonE = 0;
        } else {
            // damage equal to the remaining health is a fall too
            HB::dieReasonE = HB::enemyJustOne ? 1 : 2;
            PlayerTurnScript::enemyAnim->speed = 0.5f;
            CameraControl::enemyTargetCamOn = true;
            CameraControl::camChangeNow = true;
        }
        XTEMP::specialEnemyHit = true;
        break;
    }
    case 2:     // the partner's half of a double special: the main hero's hit applies the damage
        PlayerTurnScript::enemyAnim->play("Died");
        HB::dieReasonE = 0;
        XTEMP::specialEnemyHit = true;
        break;
    case 3:     // the enemy's special hits the player
        HB::damSPP = true;
        if (HB::isLethalForPlayer) {
            // exactly the remaining health leaves the hero standing
            if (HB::pCurrentHealth < static_cast<float>(damageInflicted.get())) {
                HB::dieReasonP = 1;
                PlayerTurnScript::gameNotOver = false;
                PlayerTurnScript::gameResult = 2;
            } else {
                HB::isLethalForPlayer = false;
                HB::dieReasonP = 0;
            }
            PlayerTurnScript::mainAnim->play("Died");
            PTEMP::specialPlayerHit = true;
            CameraControl::playerTargetCamOn = true;
            CameraControl::camChangeNow = true;
        } else {
            PlayerTurnScript::mainAnim->play("Died");
            HB::dieReasonP = 0;
            PTEMP::specialPlayerHit = true;
        }
        break;
    default:    // the waiting enemy, the selection dummies, or a role not read yet
        break;
    }
}

void SpecialScript::handBackSpecial(int role, fc::Animator* own) {
    using HB = HealthBarScript;
    using PT = PlayerTurnScript;
    switch (role) {
    case 1:     // the main hero's special is over: the enemy's turn, or the enemy falls
        PT::enemy1MeshEnabled = true;
        if (HB::eCurrentHealth > 0)
            PT::prepareEnemyAttack = true;
        else if (HB::enemyJustOne)
            HB::EnemyDieScreen = true;
        else
            HB::changeEnemy = true;
        HB::showHealthBar = true;
        break;
    case 2:     // the partner's special is over: the main hero's special follows at once
        PT::playerMeshEnabled = true;
        PT::partnerMeshDisabled = true;
        PT::mainAnim->play("Special");
        PT::partnerAnim->play("idle");
        PT::enemyAnim->play("idle");
        CameraControl::attCamOn = true;
        CameraControl::camChangeNow = true;
        CombinationAttack::combinationSpecialActivated = false;
        PlayerScript::destroyPartner = true;
        break;
    case 3:     // the enemy's special is over: back to the player, or defeat
        PT::playerMeshEnabled = true;
        if (own) own->play("idle");
        if (HB::pCurrentHealth > 0 || HB::dieReasonP == 0) {
            PT::enemySpecialAttackState = false;
            PT::backToPlayerAttack = true;
            CameraControl::mainCamOn = true;
            CameraControl::camChangeNow = true;
        } else {
            HB::YouLosing = true;
            fc::log("You're WASTED");
        }
        HB::showHealthBar = true;
        break;
    default:
        break;
    }
}

// ---- sounds and the hit effect on the player

void SpecialScript::HitSound() {
    SoundManager::groundHitOn = true;
    SoundManager::SoundPlay = true;
}

void SpecialScript::Swissh() {
    SoundManager::swisshOn = true;
    SoundManager::SoundPlay = true;
}

// despite its name this requests no sound: only the special-hit effect at the player
void SpecialScript::BoomSound() { PTEMP::specialPlayerHit = true; }
