/*
 * Launches a projectile that leaves its parent at once, grows and homes in on the enemy's place.
 * Release() handles the detaching, growth and speed while ViewNow() shows the viewer on its own
 * delay; frameUpdate() waits for projectileReleased before it moves anything.
 */
#include "specials/NewGenProjectile.h"

#include "signals/EnemyHitRequests.h"
#include "staging/PrefabSpaceScript.h"

namespace {
constexpr float kNewGenScale = 100.0f;   // the grown size of a launched projectile
constexpr float kCrawlSpeed = 0.1f;
}   // namespace

void NewGenProjectile::beforeFirstFrame() {
    Direction = PrefabSpaceScript::enemyPlace.get();
    transform().localScale = fc::Vec3(1);
    projectilePos = &gameObject();
    projectileReleased = false;
    startSequence(Release());
    startSequence(ViewNow());
}

fc::Sequence NewGenProjectile::Release() {
    gameObject().setParent(nullptr, true);
    co_await fc::endOfFrame();
    // With the parent already gone, this is the world scale, so the fighter's own scale does not
    // multiply it.
    transform().localScale = fc::Vec3(kNewGenScale);
    co_await fc::endOfFrame();
    // Must precede the release flag, so that the first step already uses the slow speed.
    if (Checker) ProjectileSpeed = kCrawlSpeed;
    projectileReleased = true;
}

fc::Sequence NewGenProjectile::ViewNow() {
    co_await fc::endOfFrame();
    transform().setRotation(fc::Quat(1, 0, 0, 0));
    co_await fc::waitSeconds(transformTime);
    Viewer->setActive(true);
}

void NewGenProjectile::frameUpdate() {
    if (!projectileReleased || !Direction) return;
    if (homingStep(Direction->transform().position(), ProjectileSpeed, Facing::World)) {
        EnemyHitRequests::SparksOn = true;
        showImpact();
        removeSoon();
    }
}

void NewGenProjectile::becameInactive() { gameObject().destroy(); }
