/*
 * Adds gun and ground-crack moments to those inherited from SuitSpecial. They work by raising
 * flags for other components to pick up, and the hit withdraws the gun requests again.
 */
#include "specials/IronSpecial.h"

#include "platform/Operations.h"
#include "signals/SoundRequests.h"

void IronSpecial::ShootGun() {
    // Each arm has its own flag, so one attachment's request does not depend on the other's; the
    // launch sound is played once for the pair.
    leftGun = true;
    rightGun = true;
    SoundRequests::play(SoundRequests::missileLaunchOn);
}

void IronSpecial::Crack() { SpawnCrack = true; }

// a double shot not yet fired at the hit is dropped
void IronSpecial::SpecialHit() {
    leftGun = false;
    rightGun = false;
    hit();
}

// ShootGun, Crack and SpecialHit are this class's own; the other rows expose inherited methods
// under the same names.
void IronSpecial::addOperations() {
    fc::addOperations<IronSpecial>({
        {"AuraOn", &IronSpecial::AuraOn},
        {"AuraOff", &IronSpecial::AuraOff},
        {"InitialOn", &IronSpecial::InitialOn},
        {"InitialOff", &IronSpecial::InitialOff},
        {"StarkMessing", &IronSpecial::StarkMessing},
        {"BeamOn", &IronSpecial::BeamOn},
        {"BeamOff", &IronSpecial::BeamOff},
        {"ShootGun", &IronSpecial::ShootGun},
        {"Launch", &IronSpecial::Launch},
        {"IJReady", &IronSpecial::IJReady},
        {"Crack", &IronSpecial::Crack},
        {"Revive", &IronSpecial::Revive},
        {"HitSound", &IronSpecial::HitSound},
        {"Swissh", &IronSpecial::Swissh},
        {"FlyBySound", &IronSpecial::FlyBySound},
        {"BoomSound", &IronSpecial::BoomSound},
        {"SpecialHit", &IronSpecial::SpecialHit},
        {"SpecialEnd", &IronSpecial::SpecialEnd},
    });
}
