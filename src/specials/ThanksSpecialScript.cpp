/*
 * Runs the sphere special as a set of operations called by name from keyed moments, with a frame
 * update that polls the role and the test toggles. BeamOn shows the beam and projectiles, Explode
 * takes the projectiles away, and SpecialHit and SpecialEnd finish the move. The class-wide
 * DestroySpecialProjectile links this script to its projectiles.
 */
#include "specials/ThanksSpecialScript.h"

#include "platform/Operations.h"
#include "signals/SoundRequests.h"

void ThanksSpecialScript::beforeFirstFrame() { findControllerAndRoleHolder(); }

void ThanksSpecialScript::frameUpdate() {
    // the inspector's test toggles fire once
    if (fc::takeRequest(AuraTest)) AuraOn();
    if (fc::takeRequest(AuraTest2)) AuraOff();
    pollRole();
}

void ThanksSpecialScript::AuraOn() { spawnAuraOnCharacter(Aura); }
void ThanksSpecialScript::AuraOff() { switchAuraOffAfter(specials::kAuraOffSeconds); }
void ThanksSpecialScript::Aura2On() { Aura2->setActive(true); }
void ThanksSpecialScript::Aura2Off() { Aura2->setActive(false); }

// ---- the beam and its projectiles

void ThanksSpecialScript::BeamOn() {
    // Cleared before the projectiles are shown: a flag still set from an earlier Explode would
    // make them remove themselves in their first frame update.
    DestroySpecialProjectile = false;
    Beam->setActive(true);
    specProj1->setActive(true);
    specProj2->setActive(true);
    specProj3->setActive(true);
}

void ThanksSpecialScript::BeamOff() { Beam->setActive(false); }

void ThanksSpecialScript::Explode() {
    DestroySpecialProjectile = true;
    specProj1->setActive(false);
    specProj2->setActive(false);
    specProj3->setActive(false);
    // The qualified call runs the base class's part; an unqualified one would call this method
    // again without end.
    SpecialMove::Explode();
}

// ---- sounds

// ---- the hit and the hand-back

void ThanksSpecialScript::SpecialHit() {
    DestroySpecialProjectile = false;
    hit();
}

void ThanksSpecialScript::SpecialEnd() { handBack({}); }

void ThanksSpecialScript::addOperations() {
    // The strings are what keyed moments look up, so renaming a method must leave its string
    // alone. HitSound, Swissh and FlyBySound are inherited.
    fc::addOperations<ThanksSpecialScript>({
        {"AuraOn", &ThanksSpecialScript::AuraOn},
        {"AuraOff", &ThanksSpecialScript::AuraOff},
        {"Aura2On", &ThanksSpecialScript::Aura2On},
        {"Aura2Off", &ThanksSpecialScript::Aura2Off},
        {"BeamOn", &ThanksSpecialScript::BeamOn},
        {"BeamOff", &ThanksSpecialScript::BeamOff},
        {"Explode", &ThanksSpecialScript::Explode},
        {"HitSound", &ThanksSpecialScript::HitSound},
        {"Swissh", &ThanksSpecialScript::Swissh},
        {"FlyBySound", &ThanksSpecialScript::FlyBySound},
        {"SpecialHit", &ThanksSpecialScript::SpecialHit},
        {"SpecialEnd", &ThanksSpecialScript::SpecialEnd},
    });
}
