/*
 * Flies a ray at the enemy once the flag behind the virtual release() goes up. becameActive clears
 * the flight and takes the target; frameUpdate then detaches the ray, starts LetGo and begins
 * homing in the same frame. LetGo lowers the flag only after its waits, which gives other rays
 * time to see it.
 */
#include "specials/ReleasedRay.h"

#include "platform/World.h"
#include "specials/SpecialMove.h"
#include "staging/PrefabSpaceScript.h"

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
