#include "specials/SpecialScript.h"

#include "battle/CharStatusScript.h"
#include "effects/AuraScript.h"
#include "platform/Log.h"
#include "platform/Operations.h"
#include "platform/World.h"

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

void SpecialScript::landSpecialHit(int role, float& ecurH) {}

void SpecialScript::handBackSpecial(int role, fc::Animator* own) {}

// ---- sounds

void SpecialScript::HitSound() {}

void SpecialScript::Swissh() {}

void SpecialScript::BoomSound() {}
