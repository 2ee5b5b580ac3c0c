/*
 * Carries out the insect special's keyed moments, which addOperations() binds to names. Auras are
 * spawned straight into AuraContainer, and sounds and sparks go out through the signal classes.
 * The gun, sword and dragon are only requested here, by flags that spawner components below this
 * object poll in their own updates.
 */
#include "specials/InsectBotSpecial.h"

#include "platform/Operations.h"
#include "signals/EnemyHitRequests.h"
#include "signals/SoundRequests.h"

void InsectBotSpecial::beforeFirstFrame() { findControllerAndRoleHolder(); }

void InsectBotSpecial::frameUpdate() { pollRole(); }

void InsectBotSpecial::AuraOn() { spawnAuraIn(Aura, AuraContainer.get()); }
void InsectBotSpecial::Aura2On() { spawnAuraIn(secondAura, AuraContainer.get()); }

// every insect aura goes while the flag is up
void InsectBotSpecial::AuraOff() { startSequence(specials::raiseFor(destroyInsectAura, specials::kAuraOffSeconds)); }

// Does not raise destroyInsectAura as AuraOff() does, so this call by itself does not trigger the
// InsectAuraDestroyer components.
void InsectBotSpecial::Aura2Off() { switchAuraOffAfter(specials::kAuraOffSeconds); }

void InsectBotSpecial::N3BeamOn() { Beam->setActive(true); }
void InsectBotSpecial::N3BeamOff() { Beam->setActive(false); }
void InsectBotSpecial::N3RayOn() { SoundRequests::play(SoundRequests::planeFlyByOn); }
// N3RayOn() only plays a sound, so there is nothing to undo; the name is still registered for
// keyed moments that call it.
void InsectBotSpecial::N3RayOff() {}

// ---- weapons and the dragon

void InsectBotSpecial::SpawnGun() { spawningGun = true; }
// InsectWeaponSpawner reads the flag in its own update and finds this special through its
// ancestors, so it must sit below this object for the sword to appear.
void InsectBotSpecial::SpawnSword() { spawningSword = true; }
void InsectBotSpecial::SpawnDragon() { spawningDragon = true; }

// ---- sounds and hit effects

void InsectBotSpecial::Swissh2() { SoundRequests::play(SoundRequests::swissh2On); }
void InsectBotSpecial::Sparks() { EnemyHitRequests::SparksOn = true; }

void InsectBotSpecial::SpecialHit() { hit(); }

void InsectBotSpecial::SpecialEnd() {
    handBack({});
    // Repeats N3BeamOff(), so the beam is off at the end even if that moment was not played.
    Beam->setActive(false);
}

// A new keyed moment needs a row here as well as its method. Explode, HitSound, Swissh and
// FlyBySound are inherited, yet are listed so that they can be called on this special too.
void InsectBotSpecial::addOperations() {
    fc::addOperations<InsectBotSpecial>({
        {"AuraOn", &InsectBotSpecial::AuraOn},           {"Aura2On", &InsectBotSpecial::Aura2On},
        {"AuraOff", &InsectBotSpecial::AuraOff},         {"Aura2Off", &InsectBotSpecial::Aura2Off},
        {"N3BeamOn", &InsectBotSpecial::N3BeamOn},       {"N3BeamOff", &InsectBotSpecial::N3BeamOff},
        {"N3RayOn", &InsectBotSpecial::N3RayOn},         {"N3RayOff", &InsectBotSpecial::N3RayOff},
        {"SpawnGun", &InsectBotSpecial::SpawnGun},       {"SpawnSword", &InsectBotSpecial::SpawnSword},
        {"SpawnDragon", &InsectBotSpecial::SpawnDragon}, {"Swissh2", &InsectBotSpecial::Swissh2},
        {"Sparks", &InsectBotSpecial::Sparks},           {"Explode", &InsectBotSpecial::Explode},
        {"HitSound", &InsectBotSpecial::HitSound},       {"Swissh", &InsectBotSpecial::Swissh},
        {"FlyBySound", &InsectBotSpecial::FlyBySound},   {"SpecialHit", &InsectBotSpecial::SpecialHit},
        {"SpecialEnd", &InsectBotSpecial::SpecialEnd},
    });
}
