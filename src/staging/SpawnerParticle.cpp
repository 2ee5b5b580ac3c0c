#include "staging/SpawnerParticle.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/World.h"

void SpawnerParticle::becameActive() { spawnSpaceParticle = true; }

void SpawnerParticle::frameUpdate() {
    // At most one child: the layers are already there once both have been made.
    if (spawnSpaceParticle && gameObject().children().size() <= 1) startSequence(spawnLayers());
}

fc::Sequence SpawnerParticle::spawnLayers() {
    if (SpaceParticleA) world().instantiate(SpaceParticleA->name, &gameObject());
    co_await fc::endOfFrame();
    if (SpaceParticleB) world().instantiate(SpaceParticleB->name, &gameObject());
    spawnSpaceParticle = false;
}
