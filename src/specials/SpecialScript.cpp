#include "specials/SpecialScript.h"

#include "platform/Operations.h"
#include "signals/PlayerHitRequests.h"
#include "signals/SoundRequests.h"

void SpecialScript::beforeFirstFrame() { findControllerAndRoleHolder(); }

void SpecialScript::frameUpdate() { pollRole(); }

// ---- aura and beam

void SpecialScript::AuraOn() { spawnAuraOnCharacter(Aura); }

void SpecialScript::AuraOff() { switchAuraOffAfter(specials::kAuraOffSeconds); }

void SpecialScript::BeamOn() { SpeciumBeam->setActive(true); }

void SpecialScript::BeamOff() { switchBeamOffSoon(SpeciumBeam, KillBeamTrue); }

// ---- the hit and the hand-back

void SpecialScript::SpecialHit() { hit(); }

// the only special move that writes the lost battle's line; the waiting enemy hands back nothing
void SpecialScript::SpecialEnd() { handBack({.roleFourAsEnemy = false, .logWasted = true}); }

// ---- sounds and the hit effect on the player

// despite its name this requests no sound: only the special-hit effect at the player
void SpecialScript::BoomSound() { PlayerHitRequests::specialPlayerHit = true; }

void SpecialScript::addOperations() {
    fc::addOperations<SpecialScript>({
        {"AuraOn", &SpecialScript::AuraOn},
        {"AuraOff", &SpecialScript::AuraOff},
        {"BeamOn", &SpecialScript::BeamOn},
        {"BeamOff", &SpecialScript::BeamOff},
        {"SpecialHit", &SpecialScript::SpecialHit},
        {"SpecialEnd", &SpecialScript::SpecialEnd},
        {"HitSound", &SpecialScript::HitSound},
        {"Swissh", &SpecialScript::Swissh},
        {"BoomSound", &SpecialScript::BoomSound},
    });
}
