/*
 * Offers the spawnImpact2 request of the orb special above it to answer() every frame, with
 * whatToSpawn as the template.
 */
#include "specials/ImpactSpawner.h"

#include "specials/OrbSpecial.h"
#include "specials/SpawnerRequest.h"

using spawner_request::answer;

void ImpactSpawner::becameActive() { spcScript = getComponentInParent<OrbSpecial>(); }

void ImpactSpawner::frameUpdate() {
    if (OrbSpecial* orb = spcScript.get()) answer(*this, orb->spawnImpact2, whatToSpawn, "ImpactSpawner");
}
