/*
 * Runs one sequence per activation: it creates the projectile under this object, asks for the
 * sound, publishes the fighter's role number and hides the object after a pause. Hiding it lets
 * the next showing start the sequence again.
 */
#include "effects/ProjectileSpawner.h"

#include "battle/PlayerScript.h"
#include "effects/ProjectileScript.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "signals/SoundRequests.h"

namespace {
constexpr float kHideAfter = 1.0f;   // seconds from the throw until the effect object hides
}

void ProjectileSpawner::becameActive() {
    playerstat = getComponentInParent<PlayerScript>();
    startSequence(spawnSequence());
}

fc::Sequence ProjectileSpawner::spawnSequence() {
    playerstat = getComponentInParent<PlayerScript>();
    co_await fc::endOfFrame();
    // A missing template is only logged; the sound, role number and hiding still follow.
    if (projetileToSpawn) world().instantiate(projetileToSpawn->name, &gameObject());
    else world().log().contentFault("ProjectileSpawner on \"" + gameObject().name + "\" has no projectile to spawn");
    SoundRequests::play(SoundRequests::projectileSoundOn);
    // Needs a fighter among the parents.
    ProjectileScript::ProjectileStatusNumber = playerstat->statusIs;
    co_await fc::endOfFrame();
    co_await fc::waitSeconds(kHideAfter);
    gameObject().setActive(false);
}
