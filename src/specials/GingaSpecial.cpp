/*
 * Runs the ground special from the keyed moments of its clip. Beam and auras are handled directly,
 * while cracks, flames and impact are requested through flags that GingaCracks, GingaFlame and
 * FlameDestroyer poll in their own updates. SpecialEnd hands back and lowers destroyingFlames,
 * which makes the flames of a next run possible.
 */
#include "specials/GingaSpecial.h"

#include "platform/Operations.h"
#include "signals/SoundRequests.h"

void GingaSpecial::beforeFirstFrame() { findControllerAndRoleHolder(); }

void GingaSpecial::frameUpdate() { pollRole(); }

void GingaSpecial::BeamOn() { Beam->setActive(true); }
void GingaSpecial::BeamOff() { Beam->setActive(false); }

// AuraNow remembers a single aura, so each AuraOn needs its AuraOff before the next one.
void GingaSpecial::AuraOn() { AuraNow = spawnAuraIn(Aura, AuraContainer.get()); }

void GingaSpecial::AuraOff() {
    if (fc::GameObject* aura = AuraNow.get()) aura->destroy();
}

// This aura is not kept in AuraNow, so AuraOff leaves it alone and Aura2Off ends it after a delay.
void GingaSpecial::Aura2On() { spawnAuraIn(secondAura, AuraContainer.get()); }
void GingaSpecial::Aura2Off() { switchAuraOffAfter(specials::kAuraOffSeconds); }

// ---- the ground

void GingaSpecial::GroundSmash() {
    groundSmashing = true;
    SoundRequests::play(SoundRequests::groundHitOn);
    // The smash brings its own flames, without a separate SpawnFlames moment.
    spawningFlames = true;
}

void GingaSpecial::SpawnFlames() { spawningFlames = true; }

void GingaSpecial::DestroyFlames() {
    // Lowered as well, or GingaFlame would create a new flame as soon as the old one is gone.
    spawningFlames = false;
    destroyingFlames = true;
}

void GingaSpecial::ShowImpact() { showingImpact = true; }

// ---- sounds and the hit effect

void GingaSpecial::N3RayOn() { SoundRequests::play(SoundRequests::planeFlyByOn); }
// Does nothing, but stays registered so that a clip naming it finds an operation.
void GingaSpecial::N3RayOff() {}

// ---- the hit and the hand-back

void GingaSpecial::SpecialHit() {
    hit();
    Beam->setActive(false);
}

void GingaSpecial::SpecialEnd() {
    // While this is up, FlameDestroyer removes any flame in its next update, so it has to be down
    // before flames are asked for again.
    destroyingFlames = false;
    handBack({});
    // Repeated from SpecialHit, so a beam switched on after the hit does not outlast the special.
    Beam->setActive(false);
}

void GingaSpecial::addOperations() {
    fc::addOperations<GingaSpecial>({
        {"BeamOn", &GingaSpecial::BeamOn},
        {"BeamOff", &GingaSpecial::BeamOff},
        {"AuraOn", &GingaSpecial::AuraOn},
        {"AuraOff", &GingaSpecial::AuraOff},
        {"Aura2On", &GingaSpecial::Aura2On},
        {"Aura2Off", &GingaSpecial::Aura2Off},
        {"GroundSmash", &GingaSpecial::GroundSmash},
        {"SpawnFlames", &GingaSpecial::SpawnFlames},
        {"DestroyFlames", &GingaSpecial::DestroyFlames},
        {"ShowImpact", &GingaSpecial::ShowImpact},
        {"N3RayOn", &GingaSpecial::N3RayOn},
        {"N3RayOff", &GingaSpecial::N3RayOff},
        {"Explode", &GingaSpecial::Explode},
        {"HitSound", &GingaSpecial::HitSound},
        {"Swissh", &GingaSpecial::Swissh},
        {"FlyBySound", &GingaSpecial::FlyBySound},
        {"SpecialHit", &GingaSpecial::SpecialHit},
        {"SpecialEnd", &GingaSpecial::SpecialEnd},
    });
}
