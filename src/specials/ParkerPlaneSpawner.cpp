/*
 * Polls one request flag of the ParkerSpecialScript found at activation. request() returns a
 * member pointer, so a subclass picks the flag and answer() lowers it in place.
 */
#include "specials/ParkerPlaneSpawner.h"

#include "effects/Spawning.h"
#include "specials/ParkerSpecialScript.h"
#include "specials/SpawnerRequest.h"

using spawner_request::answer;

void ParkerPlaneSpawner::becameActive() { spcScript = getComponentInParent<ParkerSpecialScript>(); }

void ParkerPlaneSpawner::frameUpdate() {
    ParkerSpecialScript* parker = spcScript.get();
    if (parker && answer(*this, parker->*request(), whatToSpawn, "ParkerPlaneSpawner")) spawning::projectileSound();
}
