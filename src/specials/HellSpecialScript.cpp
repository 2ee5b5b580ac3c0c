#include "specials/HellSpecialScript.h"

#include "platform/Operations.h"
#include "signals/SoundRequests.h"

void HellSpecialScript::beforeFirstFrame() { findControllerAndRoleHolder(); }

void HellSpecialScript::frameUpdate() { pollRole(); }

void HellSpecialScript::AuraOn() { spawnAuraOnCharacter(Aura); }
void HellSpecialScript::AuraOff() { switchAuraOffAfter(specials::kAuraOffSeconds); }
void HellSpecialScript::BeamOn() { SpeciumBeam->setActive(true); }
void HellSpecialScript::BeamOff() { switchBeamOffSoon(SpeciumBeam, KillBeamTrue); }

// ---- the smashes

void HellSpecialScript::LeftPro2() { LeftHandSmash = true; }
void HellSpecialScript::RightPro2() { RightHandSmash = true; }

// the double strike: both fists again and the ground on both sides
void HellSpecialScript::RightPro3() {
    RightHandSmash2 = true;
    LeftHandSmash2 = true;
    SideSmash1 = true;
    SideSmash2 = true;
}

void HellSpecialScript::HardHit() { SoundRequests::play(SoundRequests::boomSoundOn); }

// ---- the hit and the hand-back

// a smash still unanswered at the hit is dropped, so it never lands after the move
void HellSpecialScript::SpecialHit() {
    RightHandSmash2 = false;
    LeftHandSmash2 = false;
    SideSmash1 = false;
    SideSmash2 = false;
    hit();
}

void HellSpecialScript::SpecialEnd() { handBack({}); }

void HellSpecialScript::addOperations() {
    fc::addOperations<HellSpecialScript>({
        {"AuraOn", &HellSpecialScript::AuraOn},
        {"AuraOff", &HellSpecialScript::AuraOff},
        {"BeamOn", &HellSpecialScript::BeamOn},
        {"BeamOff", &HellSpecialScript::BeamOff},
        {"LeftPro2", &HellSpecialScript::LeftPro2},
        {"RightPro2", &HellSpecialScript::RightPro2},
        {"RightPro3", &HellSpecialScript::RightPro3},
        {"HardHit", &HellSpecialScript::HardHit},
        {"HitSound", &HellSpecialScript::HitSound},
        {"SpecialHit", &HellSpecialScript::SpecialHit},
        {"SpecialEnd", &HellSpecialScript::SpecialEnd},
    });
}
