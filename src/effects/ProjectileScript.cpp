#include "effects/ProjectileScript.h"

#include "battle/PlayerScript.h"
#include "effects/ProjectileFlight.h"
#include "platform/World.h"
#include "signals/EnemyHitRequests.h"
#include "staging/PrefabSpaceScript.h"

namespace {
constexpr float kLifetime = 3.0f;   // seconds from creation until it goes, arrived or not
}

void ProjectileScript::beforeFirstFrame() {
    startSequence(timeOut());
    Direction = PrefabSpaceScript::enemyPlace.get();
    transform().localScale = fc::Vec3(1, 1, 1);
    projectilePos = &gameObject();
    playerstat = getComponentInParent<PlayerScript>();
}

fc::Sequence ProjectileScript::timeOut() {
    co_await fc::waitSeconds(kLifetime);
    co_await fc::endOfFrame();
    gameObject().destroy();
}

void ProjectileScript::frameUpdate() {
    if (ProjectileStatusNumber == 0) return;
    if (gameObject().parent()) gameObject().setParent(nullptr, true);
    transform().localScale = fc::Vec3(1);
    const fc::Vec3 target = Direction->transform().position();
    if (fc::flight::flyTowards(transform(), target, speedProjectile, world().deltaTime(), depthAxis)) {
        // sparks are asked for every frame until the projectile is gone
        EnemyHitRequests::SparksOn = true;
        if (!removing) startSequence(removal());
    }
}

fc::Sequence ProjectileScript::removal() {
    constexpr float kRemovalSeconds = 0.1f;   // the projectile stays this long after its hit
    removing = true;
    co_await fc::waitSeconds(kRemovalSeconds);
    co_await fc::endOfFrame();
    gameObject().destroy();
}
