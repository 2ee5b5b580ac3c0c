/*
 * Holds a plane at its anchor, then detaches it and homes it on the enemy place until it hits or
 * its time runs out. beforeFirstFrame starts Release, which sets projectileReleased after the
 * wait; until then frameUpdate does nothing.
 */
#include "specials/ParkerProjectile.h"

#include "signals/EnemyHitRequests.h"
#include "staging/PrefabSpaceScript.h"

namespace {
constexpr float kParkerLifetime = 3.0f;   // seconds of flight before a plane goes anyway
}   // namespace

void ParkerProjectile::beforeFirstFrame() {
    Direction = PrefabSpaceScript::enemyPlace.get();
    transform().localScale = fc::Vec3(1);
    projectilePos = &gameObject();
    transform().localRotation = fc::Quat(1, 0, 0, 0);
    projectileReleased = false;
    startSequence(Release());
}

fc::Sequence ParkerProjectile::Release() {
    if (transform().localPosition != fc::Vec3(0)) transform().localPosition = fc::Vec3(0);
    if (Direction) {
        faceTarget(Direction->transform().position(), Facing::Local);
    } else {
        Direction = PrefabSpaceScript::enemyPlace.get();
        gameObject().destroy();
        co_return;
    }
    co_await fc::endOfFrame();
    co_await fc::waitSeconds(waitTime);
    gameObject().setParent(nullptr, true);
    transform().localScale = fc::Vec3(1);
    projectileReleased = true;
}

void ParkerProjectile::frameUpdate() {
    if (!projectileReleased || !Direction) return;
    // timedRelease lets the lifetime start once, on the first flying frame. The wait at the anchor
    // is not counted, so with waitTime 0.2 a plane that misses bursts a little over 3.2 s after
    // its first frame.
    if (!timedRelease) {
        timedRelease = true;
        startSequence(maxedTime());
    }
    if (homingStep(Direction->transform().position(), ProjectileSpeed, Facing::Local)) {
        EnemyHitRequests::SparksOn = true;
        showImpact();
        removeSoon();
    }
}

// a plane that never gets there bursts anyway
fc::Sequence ParkerProjectile::maxedTime() {
    co_await fc::waitSeconds(kParkerLifetime);
    EnemyHitRequests::SparksOn = true;
    // showImpact shows one burst per effect, so a plane that has just arrived does not burst again
    // here.
    showImpact();
    gameObject().destroy();
}

void ParkerProjectile::becameInactive() { gameObject().destroy(); }
