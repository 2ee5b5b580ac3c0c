/*
 * Carries out the orb special's keyed moments, which addOperations() binds to names. The two auras
 * are kept by reference so that their off moments can destroy them directly. Impacts, fire and the
 * foot projectile are only requested, by flags that separate spawner components below this object
 * poll each frame.
 */
#include "specials/OrbSpecial.h"

#include "platform/Operations.h"
#include "signals/EnemyHitRequests.h"
#include "signals/SoundRequests.h"

void OrbSpecial::beforeFirstFrame() { findControllerAndRoleHolder(); }

void OrbSpecial::frameUpdate() { pollRole(); }

// ---- the two kept auras

void OrbSpecial::AuraOn() { spawnedAuraOne = spawnAuraIn(Aura, AuraContainer.get()); }
// Each call overwrites the reference, so Aura2Off() reaches only the latest second aura.
void OrbSpecial::Aura2On() { spawnedAuraTwo = spawnAuraIn(secondAura, AuraContainer.get()); }

void OrbSpecial::AuraOff() {
    // The test covers an off moment played when no aura was spawned.
    if (fc::GameObject* aura = spawnedAuraOne.get()) aura->destroy();
}

void OrbSpecial::Aura2Off() {
    if (fc::GameObject* aura = spawnedAuraTwo.get()) aura->destroy();
}

// ---- the beam, the fire and the impacts

void OrbSpecial::BeamOn() {
    Beam->setActive(true);
    // OrbBeamImpact answers this one, and only once its previous impact is gone.
    spawnImpact = true;
}

// the beam bursts where it ends: two sounds in one frame and the hit effect by role
void OrbSpecial::BeamOff() {
    Beam->setActive(false);
    SoundRequests::play(SoundRequests::swisshOn);
    Explode();
    SoundRequests::play(SoundRequests::spiderShotOn);
}

// A separate flag from spawnImpact: ImpactSpawner watches it and does not wait for an earlier
// impact to go.
void OrbSpecial::ImpactOn() { spawnImpact2 = true; }
// Stays up until OrbFlame lowers it, half a second after it has spawned a flame.
void OrbSpecial::FireOn() { spawningFire = true; }
void OrbSpecial::FootProjectile() { footSpawn1 = true; }

// the high-hit sparks at the enemy, whoever's special it is
void OrbSpecial::SparksOn() { EnemyHitRequests::highEnemyHit = true; }

// ---- sounds and the hit effect

void OrbSpecial::N3RayOn() { SoundRequests::play(SoundRequests::planeFlyByOn); }
// Nothing to undo, since N3RayOn() only plays a sound; the name stays registered for keyed moments
// that call it.
void OrbSpecial::N3RayOff() {}

void OrbSpecial::SpecialHit() { hit(); }
// Switches off neither the beam nor the auras itself; in this class that is left to BeamOff(),
// AuraOff() and Aura2Off().
void OrbSpecial::SpecialEnd() { handBack({}); }

void OrbSpecial::addOperations() {
    fc::addOperations<OrbSpecial>({
        {"AuraOn", &OrbSpecial::AuraOn},
        {"Aura2On", &OrbSpecial::Aura2On},
        {"AuraOff", &OrbSpecial::AuraOff},
        {"Aura2Off", &OrbSpecial::Aura2Off},
        {"BeamOn", &OrbSpecial::BeamOn},
        {"BeamOff", &OrbSpecial::BeamOff},
        {"ImpactOn", &OrbSpecial::ImpactOn},
        {"FireOn", &OrbSpecial::FireOn},
        {"FootProjectile", &OrbSpecial::FootProjectile},
        {"SparksOn", &OrbSpecial::SparksOn},
        {"N3RayOn", &OrbSpecial::N3RayOn},
        {"N3RayOff", &OrbSpecial::N3RayOff},
        {"Explode", &OrbSpecial::Explode},
        {"HitSound", &OrbSpecial::HitSound},
        {"Swissh", &OrbSpecial::Swissh},
        {"FlyBySound", &OrbSpecial::FlyBySound},
        {"SpecialHit", &OrbSpecial::SpecialHit},
        {"SpecialEnd", &OrbSpecial::SpecialEnd},
    });
}
