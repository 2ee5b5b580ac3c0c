/*
 * Creates the specials' beams and moves them. Held beams are kept at their container's origin and
 * destroyed on deactivation. Flying ones detach, home on the enemy place and, on a hit, request
 * the hit effect and shake, show their impact and arrange their removal. They differ in their
 * release: FJBeamScript takes its request, while a ReleasedRay reads a shared flag and lowers it
 * later.
 */
#include "specials/SpecialBeams.h"

#include "platform/Log.h"
#include "platform/World.h"
#include "specials/FJSpecial.h"
#include "specials/GunDartSpecialScript.h"
#include "specials/N3Special.h"
#include "specials/SpecialMove.h"
#include "staging/PrefabSpaceScript.h"

// ---- BeamSpawner

void BeamSpawner::becameActive() {
    if (!whatToSpawn) {
        world().log().contentFault("BeamSpawner on \"" + gameObject().name + "\" has no effect to create");
        return;
    }
    world().instantiateAt(whatToSpawn->name, fc::Vec3(0), fc::Quat(1, 0, 0, 0), &gameObject());
}

// ---- held beams

void HeldBeam::frameUpdate() {
    // The rotation is reset only together with a moved position; a beam that has merely turned
    // keeps its turn.
    if (transform().localPosition != fc::Vec3(0)) {
        transform().localPosition = fc::Vec3(0);
        transform().localRotation = fc::Quat(1, 0, 0, 0);
    }
}

void HeldBeam::becameInactive() { gameObject().destroy(); }

// ---- FJBeamScript

void FJBeamScript::becameActive() {
    startSequence(LetGo());
    flytowardHit = false;
    Direction = PrefabSpaceScript::enemyPlace.get();
    projectilePos = &gameObject();
}

// leaves the hands a moment after it appears, and waits where it is for its release
fc::Sequence FJBeamScript::LetGo() {
    if (transform().localPosition != fc::Vec3(0)) {
        transform().localPosition = fc::Vec3(0);
        transform().localRotation = fc::Quat(1, 0, 0, 0);
    }
    co_await fc::endOfFrame();
    co_await fc::waitSeconds(specials::kLetGoSeconds);
    // Centres the beam on its parent once more before it detaches, because after that the parent
    // no longer carries it.
    transform().localPosition = fc::Vec3(0);
    transform().localRotation = fc::Quat(1, 0, 0, 0);
    co_await fc::endOfFrame();
    gameObject().setParent(nullptr, true);
}

void FJBeamScript::frameUpdate() {
    // Taking the request also lowers it, so one release frees one beam.
    if (fc::takeRequest(FJSpecial::letGoBeam)) flytowardHit = true;
    if (!flytowardHit || !Direction) return;
    if (homingStep(Direction->transform().position(), ProjectileSpeed, Facing::LocalIdentity)) {
        hitWithShake();
        showImpact();
        removeSoon();
    }
}

// ---- released rays

void ReleasedRay::beforeFirstFrame() {
    transform().localPosition = fc::Vec3(0);
    transform().localRotation = fc::Quat(1, 0, 0, 0);
}

void ReleasedRay::becameActive() {
    flytowardHit = false;
    Direction = PrefabSpaceScript::enemyPlace.get();
    projectilePos = &gameObject();
}

void ReleasedRay::frameUpdate() {
    if (release()) {
        gameObject().setParent(nullptr, true);
        flytowardHit = true;
        startSequence(LetGo());
    }
    if (!flytowardHit || !Direction) return;
    // DB3BeamScript hits within a depth of 1.0 and keeps its rotation; GundartBeamScript hits
    // within 0.5 and has its local rotation reset at each step.
    if (homingStep(Direction->transform().position(), ProjectileSpeed, facing(), wideHit())) {
        hitWithShake();
        showImpact();
        removeSoon();
    }
}

fc::Sequence ReleasedRay::LetGo() {
    co_await fc::endOfFrame();
    co_await fc::waitSeconds(specials::kLetGoSeconds);
    release() = false;
}

// Returning a reference lets LetGo lower the special's own flag through this const accessor.
fc::ClassWide<bool>& DB3BeamScript::release() const { return N3Special::letGoBeam; }
fc::ClassWide<bool>& GundartBeamScript::release() const { return GunDartSpecialScript::letGoBeam; }
