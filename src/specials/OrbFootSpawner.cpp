/*
 * Offers the orb special's footSpawn1 request to answer() only while this object has no child, so
 * a new request waits until then.
 */
#include "specials/OrbFootSpawner.h"

#include "specials/OrbSpecial.h"
#include "specials/SpawnerRequest.h"

using spawner_request::answer;
using spawner_request::hasChild;

void OrbFootSpawner::becameActive() { spcScript = getComponentInParent<OrbSpecial>(); }

void OrbFootSpawner::frameUpdate() {
    OrbSpecial* orb = spcScript.get();
    if (orb && !hasChild(*this)) answer(*this, orb->footSpawn1, whatToSpawn, "OrbFootSpawner");
}
