/*
 * Carries out the keyed moments this special adds to its base or replaces: the aura at the feet, a
 * beam that comes with a shake, a pause of the burning hands and a fly-by sound. The inherited
 * moments reach letGoBeam and fireTime through the overrides letGo() and fire().
 */
#include "specials/FJSpecial.h"

#include "effects/AuraScript.h"
#include "platform/Log.h"
#include "platform/Operations.h"
#include "platform/World.h"
#include "signals/SoundRequests.h"
#include "staging/TestShake.h"

// placed at the feet with the character's own turn, under the point between the feet
void FJSpecial::AuraOn() {
    if (!Aura || !midFeet) {
        world().log().contentFault("FJSpecial on \"" + gameObject().name + "\" has no aura or feet point");
        return;
    }
    if (fc::GameObject* aura = world().instantiate(Aura->name, midFeet.get())) {
        aura->transform().localPosition = midFeet->transform().localPosition;
        aura->transform().localRotation = transform().localRotation;
    }
    // Searches below this special, so midFeet has to be among its descendants for the new aura to
    // be found.
    auracontrol = getComponentInChildren<AuraScript>();
}

// Needs beamContainer to be set in the scene data.
void FJSpecial::BeamOn2() {
    beamContainer->setActive(true);
    TestShake::boomShakeOn = true;
}

void FJSpecial::FireOff2() { startSequence(fireDestroyer2()); }

// the burning hands go, and new ones may come a moment later
fc::Sequence FJSpecial::fireDestroyer2() {
    constexpr float kFireRestSeconds = 0.3f;
    // The burning hands poll fireTime in their own updates, so it stays down for many frames: 0.3
    // s is about 18 at 60 frames a second. It must come up again, or new hands would be told to go
    // in their first update.
    fireTime = false;
    co_await fc::waitSeconds(kFireRestSeconds);
    fireTime = true;
}

void FJSpecial::ShakeCam() { TestShake::boomShakeOn = true; }
void FJSpecial::FlySound() { SoundRequests::play(SoundRequests::planeFlyByOn); }

void FJSpecial::addOperations() {
    fc::addOperations<FJSpecial>({
        {"AuraOn", &FJSpecial::AuraOn},
        {"AuraOff", &FJSpecial::AuraOff},
        {"BeamOn", &FJSpecial::BeamOn},
        {"BeamOn2", &FJSpecial::BeamOn2},
        {"BeamGo", &FJSpecial::BeamGo},
        {"FireGo", &FJSpecial::FireGo},
        {"LeftFireOn", &FJSpecial::LeftFireOn},
        {"RightFireOn", &FJSpecial::RightFireOn},
        {"FireOff", &FJSpecial::FireOff},
        {"FireOff2", &FJSpecial::FireOff2},
        {"ShakeCam", &FJSpecial::ShakeCam},
        {"FlySound", &FJSpecial::FlySound},
        {"HitSound", &FJSpecial::HitSound},
        {"Swissh", &FJSpecial::Swissh},
        {"BoomSound", &FJSpecial::BoomSound},
        {"SpecialHit", &FJSpecial::SpecialHit},
        {"SpecialEnd", &FJSpecial::SpecialEnd},
    });
}
