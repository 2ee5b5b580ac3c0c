/*
 * Runs the sword and ray moments of the move and inherits the aura, blaster and beam ones from
 * GunmanSpecial. It talks to the weapons through class-wide flags that they poll, and to the right
 * arm through a spawn request on the attachment found in becameActive.
 */
#include "specials/GunDartSpecialScript.h"

#include "effects/GundalfRightArm.h"
#include "platform/Operations.h"
#include "signals/SoundRequests.h"

void GunDartSpecialScript::becameActive() {
    // The base finds both arms and lowers rayOn and beamOn; without this call gunArm would not be
    // looked up here and SwordOn could draw nothing.
    GunmanSpecial::becameActive();
    thisAnimator = getComponent<fc::Animator>();
}

void GunDartSpecialScript::SwordOn() {
    // Lowered first, since a new GunSword that sees swordDestroy still up from an earlier SwordOff
    // destroys itself in its first frame.
    swordDestroy = false;
    if (GundalfRightArm* arm = gunArm.get()) arm->SpawnSwordPlease = true;
}

void GunDartSpecialScript::RayOn() {
    rayOn = true;
    letGoBeam = true;
}

void GunDartSpecialScript::RayOff() {
    rayOn = false;
    letGoBeam = false;
}

void GunDartSpecialScript::VoiceOn() { SoundRequests::play(SoundRequests::weFightSoundOn); }

void GunDartSpecialScript::SpecialEnd() {
    handBack({});
    if (statusNumber == 3 || statusNumber == 4) swordDestroy = false;
}

void GunDartSpecialScript::addOperations() {
    fc::addOperations<GunDartSpecialScript>({
        {"AuraOn", &GunDartSpecialScript::AuraOn},
        {"AuraOff", &GunDartSpecialScript::AuraOff},
        {"SwordOn", &GunDartSpecialScript::SwordOn},
        {"SwordOff", &GunDartSpecialScript::SwordOff},
        {"BlasterOn", &GunDartSpecialScript::BlasterOn},
        {"BlasterOff", &GunDartSpecialScript::BlasterOff},
        {"RayOn", &GunDartSpecialScript::RayOn},
        {"RayOff", &GunDartSpecialScript::RayOff},
        {"BeamOn", &GunDartSpecialScript::BeamOn},
        {"BeamOff", &GunDartSpecialScript::BeamOff},
        {"VoiceOn", &GunDartSpecialScript::VoiceOn},
        {"HitSound", &GunDartSpecialScript::HitSound},
        {"Swissh", &GunDartSpecialScript::Swissh},
        {"SpecialHit", &GunDartSpecialScript::SpecialHit},
        {"SpecialEnd", &GunDartSpecialScript::SpecialEnd},
    });
}
