/*
 * Turns the keyed moments of a move into state that other components act on. addOperations binds
 * the names to the methods, which spawn the aura, switch the beam, ask for sounds and raise
 * requests. SpawnWeapon, Shoot and DestroyWeapon steer the bazooka through the class-wide flags
 * weaponOn and weaponShoot, which BazookaScript reads in its own frameUpdate. SpecialEnd puts the
 * gun away before it hands the role back.
 */
#include "specials/GoreSpecialScript.h"

#include "battle/PlayerScript.h"
#include "platform/Operations.h"
#include "platform/World.h"
#include "signals/PlayerHitRequests.h"
#include "signals/SoundRequests.h"

void GoreSpecialScript::beforeFirstFrame() { findControllerAndRoleHolder(); }

void GoreSpecialScript::frameUpdate() { pollRole(); }

void GoreSpecialScript::AuraOn() { spawnAuraOnCharacter(Aura); }
void GoreSpecialScript::AuraOff() { switchAuraOffAfter(specials::kAuraOffSeconds); }
void GoreSpecialScript::BeamOn() { SpeciumBeam->setActive(true); }
void GoreSpecialScript::BeamOff() { switchBeamOffSoon(SpeciumBeam, KillBeamTrue); }

// ---- the bazooka

void GoreSpecialScript::SpawnWeapon() {
    // Raised before the arm is asked for the bazooka, because a BazookaScript that finds weaponOn
    // down asks for its own removal in that same frame.
    weaponOn = true;
    gunOnBack->setActive(false);
    // the right-arm attachment brings the bazooka out
    GorePlayerScript->exeRight = true;
}

void GoreSpecialScript::Shoot() { weaponShoot = true; }

void GoreSpecialScript::DestroyWeapon() {
    weaponOn = false;
    gunOnBack->setActive(true);
}

// ---- sounds

void GoreSpecialScript::Roar() { SoundRequests::play(SoundRequests::roarSoundOn); }

// one roar in four
void GoreSpecialScript::RandomRoar() {
    constexpr int kRoarOdds = 4;
    // The upper bound is exclusive: range(1, 5) gives 1, 2, 3 or 4, and only a 3 roars.
    randomRoaring = world().random().range(1, kRoarOdds + 1);
    if (randomRoaring == 3) SoundRequests::play(SoundRequests::roarSoundOn);
}

void GoreSpecialScript::BoomSound() { PlayerHitRequests::specialPlayerHit = true; }

// ---- the hit and the hand-back

void GoreSpecialScript::SpecialHit() { hit(); }

// The bazooka goes back whoever fired it. A main hero's or partner's bazooka hands back as every
// special does; the waiting enemy hands back nothing.
void GoreSpecialScript::SpecialEnd() {
    // Covers a move whose keyed DestroyWeapon never came; after one that did, it only sets the
    // same two states again.
    DestroyWeapon();
    handBack({.roleFourAsEnemy = false});
}

void GoreSpecialScript::addOperations() {
    fc::addOperations<GoreSpecialScript>({
        {"AuraOn", &GoreSpecialScript::AuraOn},
        {"AuraOff", &GoreSpecialScript::AuraOff},
        {"BeamOn", &GoreSpecialScript::BeamOn},
        {"BeamOff", &GoreSpecialScript::BeamOff},
        {"SpawnWeapon", &GoreSpecialScript::SpawnWeapon},
        {"Shoot", &GoreSpecialScript::Shoot},
        {"DestroyWeapon", &GoreSpecialScript::DestroyWeapon},
        {"Roar", &GoreSpecialScript::Roar},
        {"RandomRoar", &GoreSpecialScript::RandomRoar},
        {"HitSound", &GoreSpecialScript::HitSound},
        {"Swissh", &GoreSpecialScript::Swissh},
        {"BoomSound", &GoreSpecialScript::BoomSound},
        {"SpecialHit", &GoreSpecialScript::SpecialHit},
        {"SpecialEnd", &GoreSpecialScript::SpecialEnd},
    });
}
