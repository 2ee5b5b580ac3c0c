/*
 * Flies three kinds of projectile from an anchor on a fighter to a target point taken from
 * PrefabSpaceScript. Start-up finds a target and starts a Release() sequence, which detaches the
 * object and raises projectileReleased. Until that flag is up, frameUpdate() moves nothing. From
 * then on each frame takes one homingStep(), and when that returns true the hit effect, the impact
 * and the removal follow.
 */
#include "specials/HomingProjectiles.h"

#include "battle/PlayerScript.h"
#include "platform/World.h"
#include "signals/EnemyHitRequests.h"
#include "staging/PrefabSpaceScript.h"

namespace {
constexpr float kParkerLifetime = 3.0f;   // seconds of flight before a plane goes anyway
constexpr float kNewGenScale = 100.0f;    // the grown size of a launched projectile
constexpr float kCrawlSpeed = 0.1f;
}   // namespace

// ---- THAProjectile

void THAProjectile::beforeFirstFrame() {
    // Only a first choice: chooseTarget() replaces it every frame according to the owner's role.
    Direction = PrefabSpaceScript::enemyPlace.get();
    transform().localScale = fc::Vec3(1);
    projectilePos = &gameObject();
    playerstat = getComponentInParent<PlayerScript>();
    projectileReleased = false;
    startSequence(Release());
    // Local zero is the parent's origin, so this snaps a projectile placed off its anchor back
    // onto it. Release() aims again after the wait, so one already at zero needs no turn here.
    if (Direction && transform().localPosition != fc::Vec3(0)) {
        transform().localPosition = fc::Vec3(0);
        faceTarget(Direction->transform().position(), Facing::Local);
    }
}

// The target is tested after the wait, not before, so the frames in between give chooseTarget()
// time to put the role's target in place of the enemy default. With no target by then, the
// projectile is destroyed while still attached and never flies.
fc::Sequence THAProjectile::Release() {
    co_await fc::waitSeconds(waitTime);
    co_await fc::endOfFrame();
    if (Direction) {
        faceTarget(Direction->transform().position(), Facing::Local);
    } else {
        playerstat = getComponentInParent<PlayerScript>();
        Direction = PrefabSpaceScript::enemyPlace.get();
        gameObject().destroy();
        co_return;
    }
    gameObject().setParent(nullptr, true);
    // Follows the detach on purpose: without a parent the local scale is the world scale, so the
    // size is 1 however the fighter is scaled.
    transform().localScale = fc::Vec3(1);
    projectileReleased = true;
}

// Runs before and after release, so a change of role redirects a projectile already in flight.
// Without an owner it aims at the enemy's place and looks for the owner again next frame.
void THAProjectile::chooseTarget() {
    PlayerScript* owner = playerstat.get();
    if (!owner) {
        playerstat = getComponentInParent<PlayerScript>();
        Direction = PrefabSpaceScript::enemyPlace.get();
        return;
    }
    // The number is shared by all instances, but it is written and read within the same call, so
    // each projectile still chooses by its own owner's role.
    ProjectileStatusNumber = owner->statusIs;
    switch (ProjectileStatusNumber.get()) {
    case 1: Direction = PrefabSpaceScript::enemyPlace.get(); break;
    case 2: Direction = PrefabSpaceScript::partnerPlace.get(); break;
    case 3: Direction = PrefabSpaceScript::playerPlace.get(); break;
    default: break;   // the waiting enemy and the dummies keep what they had
    }
}

void THAProjectile::frameUpdate() {
    // Comes before the release test because Release() needs the role's target while the projectile
    // is still waiting.
    chooseTarget();
    if (!projectileReleased || !Direction) return;
    if (homingStep(Direction->transform().position(), ProjectileSpeed, Facing::Local)) {
        hitWithShake();
        showImpact();
        removeSoon();
    }
}

void THAProjectile::becameInactive() { gameObject().destroy(); }

// ---- ParkerProjectile

void ParkerProjectile::beforeFirstFrame() {
    Direction = PrefabSpaceScript::enemyPlace.get();
    transform().localScale = fc::Vec3(1);
    projectilePos = &gameObject();
    transform().localRotation = fc::Quat(1, 0, 0, 0);
    projectileReleased = false;
    startSequence(Release());
}

// Unlike THAProjectile, this tests for a target and aims before waiting: with no enemy place the
// plane goes at once, otherwise it sits on its anchor already turned for waitTime.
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
    // Starts the lifetime once, on the first flying frame that has a target; without the flag
    // every frame would start another countdown. With a waitTime of 0.2 s and a lifetime of 3 s,
    // the forced burst comes about 3.2 s after start-up.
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
    showImpact();
    // Destroys the plane directly, where an arrival goes through removeSoon().
    gameObject().destroy();
}

void ParkerProjectile::becameInactive() { gameObject().destroy(); }

// ---- NewGenProjectile

void NewGenProjectile::beforeFirstFrame() {
    Direction = PrefabSpaceScript::enemyPlace.get();
    transform().localScale = fc::Vec3(1);
    projectilePos = &gameObject();
    projectileReleased = false;
    startSequence(Release());
    // Runs beside Release(), so the viewer's delay does not hold up the launch.
    startSequence(ViewNow());
}

// Detaches before its first wait, grows at the end of that frame and is released one frame end
// later, so it has its full size before it starts to move.
fc::Sequence NewGenProjectile::Release() {
    gameObject().setParent(nullptr, true);
    co_await fc::endOfFrame();
    transform().localScale = fc::Vec3(kNewGenScale);
    co_await fc::endOfFrame();
    // Read once, at release: the default speed of 10 drops to 0.1, and changing Checker later has
    // no effect.
    if (Checker) ProjectileSpeed = kCrawlSpeed;
    projectileReleased = true;
}

fc::Sequence NewGenProjectile::ViewNow() {
    co_await fc::endOfFrame();
    transform().setRotation(fc::Quat(1, 0, 0, 0));
    co_await fc::waitSeconds(transformTime);
    // Viewer is used without a test, so the scene data must supply it.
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
