/*
 * Turns the keyed moments of the planes special into requests. Most moments only raise a flag on
 * this object, which the spawners on the limbs poll in their own updates and lower once they have
 * answered. Sounds and the player hit go out through class-wide requests instead. DestroyPlanes is
 * the exception among the flags: its readers leave it up, and a sequence here lowers it.
 */
#include "specials/ParkerSpecialScript.h"

#include "platform/Operations.h"
#include "signals/PlayerHitRequests.h"
#include "signals/SoundRequests.h"

void ParkerSpecialScript::beforeFirstFrame() { findControllerAndRoleHolder(); }

void ParkerSpecialScript::frameUpdate() { pollRole(); }

void ParkerSpecialScript::AuraOn() { spawnAuraOnCharacter(Aura); }
void ParkerSpecialScript::AuraOff() { switchAuraOffAfter(specials::kAuraOffSeconds); }

// ---- the planes, the blow and the question mark

void ParkerSpecialScript::LeftPro2() { spawnSpecial = true; }
void ParkerSpecialScript::LeftPro3() { spawnSpecial2 = true; }
void ParkerSpecialScript::LeftPro4() { spawnSpecial3 = true; }

// PerkerRightArmPro answers this flag without playing a sound, so the ground hit is requested
// here. The plane moments need no such call, because ParkerPlaneSpawner plays the projectile sound
// itself.
void ParkerSpecialScript::RightPro2() {
    rightArmHitPrefab = true;
    SoundRequests::play(SoundRequests::groundHitOn);
}

void ParkerSpecialScript::Question() { SpawnQuestionMark = true; }

void ParkerSpecialScript::DestroyPlanesNow() { startSequence(DestroyingPlanes()); }

// up for three frame ends, long enough for every plane to see it whatever the update order
fc::Sequence ParkerSpecialScript::DestroyingPlanes() {
    // ParkerTimedDestroyer reads this flag and never lowers it, so it has to come down here; a
    // plane spawned while it stayed up would be removed as well.
    DestroyPlanes = true;
    co_await fc::endOfFrame();
    co_await fc::endOfFrame();
    co_await fc::endOfFrame();
    DestroyPlanes = false;
}

// ---- sounds

void ParkerSpecialScript::HitFX() { SoundRequests::play(SoundRequests::GetHit1On); }
void ParkerSpecialScript::Laugh() { SoundRequests::play(SoundRequests::evilLaughOn); }
// Raises the player-hit request instead of going through SoundRequests::play as the two moments
// above do.
void ParkerSpecialScript::BoomSound() { PlayerHitRequests::specialPlayerHit = true; }

// ---- the hit and the hand-back

void ParkerSpecialScript::SpecialHit() { hit(); }
void ParkerSpecialScript::SpecialEnd() { handBack({}); }

// Keyed moments find an operation by its string, so a renamed method must keep its string here.
// HitSound, Swissh and FlyBySound are not declared in this class; they are inherited.
void ParkerSpecialScript::addOperations() {
    fc::addOperations<ParkerSpecialScript>({
        {"AuraOn", &ParkerSpecialScript::AuraOn},
        {"AuraOff", &ParkerSpecialScript::AuraOff},
        {"LeftPro2", &ParkerSpecialScript::LeftPro2},
        {"LeftPro3", &ParkerSpecialScript::LeftPro3},
        {"LeftPro4", &ParkerSpecialScript::LeftPro4},
        {"RightPro2", &ParkerSpecialScript::RightPro2},
        {"HitFX", &ParkerSpecialScript::HitFX},
        {"Question", &ParkerSpecialScript::Question},
        {"DestroyPlanesNow", &ParkerSpecialScript::DestroyPlanesNow},
        {"Laugh", &ParkerSpecialScript::Laugh},
        {"HitSound", &ParkerSpecialScript::HitSound},
        {"Swissh", &ParkerSpecialScript::Swissh},
        {"FlyBySound", &ParkerSpecialScript::FlyBySound},
        {"BoomSound", &ParkerSpecialScript::BoomSound},
        {"SpecialHit", &ParkerSpecialScript::SpecialHit},
        {"SpecialEnd", &ParkerSpecialScript::SpecialEnd},
    });
}
