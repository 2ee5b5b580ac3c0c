/*
 * Holds a projectile at its anchor, then flies it to the enemy's place. The first frame starts two
 * independent sequences: one poses the object, waits and detaches it, the other shows Viewer after
 * transformTime. Once projectileReleased is up, frameUpdate steps the flight, and arrival asks for
 * sparks and starts the removal.
 */
#include "effects/ProjectileWaitForTurn.h"

#include "effects/ProjectileFlight.h"
#include "platform/World.h"
#include "signals/EnemyHitRequests.h"
#include "staging/PrefabSpaceScript.h"

void ProjectileWaitForTurn::beforeFirstFrame() {
    Direction = PrefabSpaceScript::enemyPlace.get();
    transform().localScale = fc::Vec3(1);
    projectilePos = &gameObject();
    transform().localRotation = fc::Quat(1, 0, 0, 0);
    projectileReleased = false;
    startSequence(releaseSequence());
    startSequence(showSequence());
}

fc::Sequence ProjectileWaitForTurn::releaseSequence() {
    // Snapped to the anchor first, because the facing below is worked out from the resulting
    // depth.
    if (transform().localPosition != fc::Vec3(0)) transform().localPosition = fc::Vec3(0);
    if (Direction) {
        // At equal depth face changes nothing, so the identity rotation set at the start remains.
        fc::flight::face(transform(), fc::flight::depthOf(transform().position(), depthAxis),
                         fc::flight::depthOf(Direction->transform().position(), depthAxis));
    } else {
        // nothing to fly at: try the enemy's place once more and give up on this throw
        Direction = PrefabSpaceScript::enemyPlace.get();
        gameObject().destroy();
    }
    co_await fc::endOfFrame();
    co_await fc::waitSeconds(waitTime);
    gameObject().setParent(nullptr, true);
    // Set after detaching, so the flying object has unit scale whatever its parent's was.
    transform().localScale = fc::Vec3(1);
    projectileReleased = true;
}

fc::Sequence ProjectileWaitForTurn::showSequence() {
    co_await fc::waitSeconds(transformTime);
    Viewer->setActive(true);
}

void ProjectileWaitForTurn::frameUpdate() {
    if (!projectileReleased) return;
    const fc::Vec3 target = Direction->transform().position();
    // Arrival counts on both sides of the target: at target depth 10, any depth from 9.5 to 10.5
    // will do, however far off sideways.
    if (fc::flight::flyTowards(transform(), target, ProjectileSpeed, world().deltaTime(), depthAxis)) {
        // sparks are asked for every frame until the projectile is gone
        EnemyHitRequests::SparksOn = true;
        if (!removing) startSequence(removal());
    }
}

fc::Sequence ProjectileWaitForTurn::removal() {
    constexpr float kRemovalSeconds = 0.1f;   // the projectile stays this long after its hit
    removing = true;
    co_await fc::waitSeconds(kRemovalSeconds);
    co_await fc::endOfFrame();
    gameObject().destroy();
}

// Switching the object off ends the throw for good instead of pausing it.
void ProjectileWaitForTurn::becameInactive() { gameObject().destroy(); }
