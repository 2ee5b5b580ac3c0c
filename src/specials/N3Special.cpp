/*
 * Carries out the ray special's keyed moments, which addOperations() binds to names. Auras are
 * spawned into AuraContainer, the held beam is a child object switched on and off, and the ray is
 * released through the class-wide letGoBeam flag.
 */
#include "specials/N3Special.h"

#include "platform/Operations.h"
#include "signals/SoundRequests.h"

void N3Special::beforeFirstFrame() { findControllerAndRoleHolder(); }

void N3Special::frameUpdate() { pollRole(); }

void N3Special::AuraOn() { spawnAuraIn(Aura, AuraContainer.get()); }
void N3Special::Aura2On() { spawnAuraIn(secondAura, AuraContainer.get()); }
void N3Special::AuraOff() { switchAuraOffAfter(specials::kAuraOffSeconds); }
void N3Special::Aura2Off() { switchAuraOffAfter(specials::kAuraOffSeconds); }

void N3Special::N3BeamOn() { Beam->setActive(true); }
void N3Special::N3BeamOff() { Beam->setActive(false); }

void N3Special::N3RayOn() {
    SoundRequests::play(SoundRequests::planeFlyByOn);
    // The flag is shared by all N3Special instances, so whatever watches it sees the release
    // whichever fighter played the moment.
    letGoBeam = true;
}

// Nothing else in this class lowers the flag, SpecialEnd() included, so a special that plays
// N3RayOn needs this moment too.
void N3Special::N3RayOff() { letGoBeam = false; }

void N3Special::SpecialHit() { hit(); }

// the beam goes at the end whoever held it, a selection dummy too
void N3Special::SpecialEnd() {
    handBack({});
    Beam->setActive(false);
}

// Explode, HitSound, Swissh and FlyBySound are inherited; their rows make them callable by name on
// this special.
void N3Special::addOperations() {
    fc::addOperations<N3Special>({
        {"AuraOn", &N3Special::AuraOn},
        {"Aura2On", &N3Special::Aura2On},
        {"AuraOff", &N3Special::AuraOff},
        {"Aura2Off", &N3Special::Aura2Off},
        {"N3BeamOn", &N3Special::N3BeamOn},
        {"N3BeamOff", &N3Special::N3BeamOff},
        {"N3RayOn", &N3Special::N3RayOn},
        {"N3RayOff", &N3Special::N3RayOff},
        {"Explode", &N3Special::Explode},
        {"HitSound", &N3Special::HitSound},
        {"Swissh", &N3Special::Swissh},
        {"FlyBySound", &N3Special::FlyBySound},
        {"SpecialHit", &N3Special::SpecialHit},
        {"SpecialEnd", &N3Special::SpecialEnd},
    });
}
