/*
 * Polls one gun's request flag on the parent IronSpecial and answers it with a timed pair of
 * shots. projectileCount is the lock that keeps frameUpdate from starting a second pair while the
 * sequence runs.
 */
#include "specials/GunProjectileSpawner.h"

#include "platform/Log.h"
#include "platform/World.h"
#include "signals/SoundRequests.h"
#include "specials/IronSpecial.h"

namespace {
constexpr float kSecondShotAfter = 0.1f;   // seconds between the two shots of a request
}

void GunProjectileSpawner::becameActive() {
    ironSpecialScript = getComponentInParent<IronSpecial>();
    // A count left at 1 would make frameUpdate return before it ever reads the request.
    projectileCount = 0;
}

void GunProjectileSpawner::frameUpdate() {
    if (projectileCount != 0) return;
    const bool asked = isLeft ? ironSpecialScript->leftGun : ironSpecialScript->rightGun;
    if (!asked) return;
    shoot();
    projectileCount = 1;
    startSequence(secondShot());
}

fc::Sequence GunProjectileSpawner::secondShot() {
    co_await fc::waitSeconds(kSecondShotAfter);
    shoot();
    // The request stays up until here, so it must drop before the count returns to 0, or the next
    // frame would fire another pair.
    if (isLeft) ironSpecialScript->leftGun = false;
    else ironSpecialScript->rightGun = false;
    projectileCount = 0;
}

void GunProjectileSpawner::shoot() {
    if (whatToSpawn) world().instantiate(whatToSpawn->name, &gameObject());
    else world().log().contentFault("GunProjectileSpawner on \"" + gameObject().name + "\" has no shot to spawn");
    SoundRequests::play(SoundRequests::planeFlyByOn);
}
