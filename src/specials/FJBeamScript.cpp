/*
 * On activation the beam is centred on its anchor, detached a moment later and left waiting for
 * FJSpecial's letGoBeam. Once released it homes on the enemy's place frame by frame, and on
 * arrival it hits, shows the impact and asks for its removal.
 */
#include "specials/FJBeamScript.h"

#include "platform/World.h"
#include "specials/FJSpecial.h"
#include "specials/SpecialMove.h"
#include "staging/PrefabSpaceScript.h"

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
    // Centred again just before the parent is dropped, so it leaves from the hands' current place
    // whatever moved it during the wait.
    transform().localPosition = fc::Vec3(0);
    transform().localRotation = fc::Quat(1, 0, 0, 0);
    co_await fc::endOfFrame();
    gameObject().setParent(nullptr, true);
}

void FJBeamScript::frameUpdate() {
    // Taking the request lowers it, so flytowardHit has to remember the release for the following
    // frames.
    if (fc::takeRequest(FJSpecial::letGoBeam)) flytowardHit = true;
    if (!flytowardHit || !Direction) return;
    if (homingStep(Direction->transform().position(), ProjectileSpeed, Facing::LocalIdentity)) {
        hitWithShake();
        showImpact();
        removeSoon();
    }
}
