/*
 * Holds a projectile at its anchor, then flies it to the enemy's place and reports the hit. The
 * first frame sets the pose and starts the release sequence, which waits, detaches the object and
 * raises projectileReleased; until then frameUpdate does not move it.
 */
#include "effects/ProjectilScript.h"

#include "effects/ProjectileFlight.h"
#include "platform/World.h"
#include "signals/EnemyHitRequests.h"
#include "staging/PrefabSpaceScript.h"
#include "staging/TestShake.h"

void ProjectilScript::beforeFirstFrame() {
    transform().localScale = fc::Vec3(1);
    projectilePos = &gameObject();
    transform().localRotation = fc::Quat(1, 0, 0, 0);
    projectileReleased = false;
    startSequence(releaseSequence());
    Direction = PrefabSpaceScript::enemyPlace.get();
}

fc::Sequence ProjectilScript::releaseSequence() {
    if (transform().localPosition != fc::Vec3(0)) {
        transform().localPosition = fc::Vec3(0);
        transform().localRotation = fc::Quat(1, 0, 0, 0);
    }
    co_await fc::endOfFrame();
    co_await fc::waitSeconds(waitTime);
    // Detached before flying so that the anchor's motion no longer carries it.
    gameObject().setParent(nullptr, true);
    transform().localScale = fc::Vec3(1);
    projectileReleased = true;
}

void ProjectilScript::frameUpdate() {
    if (!projectilePos) {
        gameObject().destroy();
        return;
    }
    if (!projectileReleased) return;
    const fc::Vec3 target = Direction->transform().position();
    // Each step is a share of the remaining gap, so the flight slows as it nears: speed 2.4 with a
    // 0.05 s frame covers 12% of it.
    fc::flight::approach(transform(), target, ProjectileSpeed, world().deltaTime());
    transform().localRotation = fc::Quat(1, 0, 0, 0);
    // it comes from the hero's side, the greater depth: anything at or past the target has arrived
    const float depth = fc::flight::depthOf(transform().position(), depthAxis);
    // The difference is signed: with the target at depth 10, a projectile at 10.5 has arrived, and
    // so has one at 7.
    if (depth - fc::flight::depthOf(target, depthAxis) <= fc::flight::kArrivalDepth) {
        EnemyHitRequests::specialEnemyHit = true;
        TestShake::boomShakeOn = true;
        // Arrival stays true on later frames, so the flag prevents a second removal sequence.
        if (!removing) startSequence(removal());
    }
}

fc::Sequence ProjectilScript::removal() {
    constexpr float kRemovalSeconds = 0.1f;   // the projectile stays this long after its hit
    removing = true;
    co_await fc::waitSeconds(kRemovalSeconds);
    co_await fc::endOfFrame();
    gameObject().destroy();
}

void ProjectilScript::becameInactive() { gameObject().destroy(); }
