/*
 * Adds a skin change and its own sounds to the moves shared through SuitSpecial. ChangeSkin puts
 * the revealed material on the body and SpecialHit restores the normal one, so the two belong
 * together in one run of the special.
 */
#include "specials/ZeddSpecial.h"

#include "platform/Operations.h"
#include "signals/SoundRequests.h"

void ZeddSpecial::ShootGun() { SoundRequests::play(SoundRequests::missileLaunchOn); }

void ZeddSpecial::ChangeSkin() {
    zedMesh->material = mate2;
    SoundRequests::play(SoundRequests::reveal2SoundOn);
}

void ZeddSpecial::RevealSound() { SoundRequests::play(SoundRequests::PulseSoundOn); }
void ZeddSpecial::RevealSound2() { SoundRequests::play(SoundRequests::reveal2SoundOn); }

// the revealed skin lasts until the blow lands
void ZeddSpecial::SpecialHit() {
    // Nothing else in this class puts mate1 back, so a sequence that skips this moment leaves the
    // revealed skin on. Without an earlier ChangeSkin the assignment just sets the normal skin.
    zedMesh->material = mate1;
    hit();
}

void ZeddSpecial::addOperations() {
    // Shared moments such as Launch and Revive are inherited but registered here under this class.
    fc::addOperations<ZeddSpecial>({
        {"AuraOn", &ZeddSpecial::AuraOn},
        {"AuraOff", &ZeddSpecial::AuraOff},
        {"InitialOn", &ZeddSpecial::InitialOn},
        {"InitialOff", &ZeddSpecial::InitialOff},
        {"StarkMessing", &ZeddSpecial::StarkMessing},
        {"BeamOn", &ZeddSpecial::BeamOn},
        {"BeamOff", &ZeddSpecial::BeamOff},
        {"ShootGun", &ZeddSpecial::ShootGun},
        {"Launch", &ZeddSpecial::Launch},
        {"IJReady", &ZeddSpecial::IJReady},
        {"Revive", &ZeddSpecial::Revive},
        {"ChangeSkin", &ZeddSpecial::ChangeSkin},
        {"RevealSound", &ZeddSpecial::RevealSound},
        {"RevealSound2", &ZeddSpecial::RevealSound2},
        {"HitSound", &ZeddSpecial::HitSound},
        {"Swissh", &ZeddSpecial::Swissh},
        {"BoomSound", &ZeddSpecial::BoomSound},
        {"SpecialHit", &ZeddSpecial::SpecialHit},
        {"SpecialEnd", &ZeddSpecial::SpecialEnd},
    });
}
