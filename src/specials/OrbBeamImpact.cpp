#include "specials/OrbBeamImpact.h"

#include "specials/OrbSpecial.h"
#include "specials/SpawnerRequest.h"

using spawner_request::answer;
using spawner_request::hasChild;

void OrbBeamImpact::becameActive() { spcScript = getComponentInParent<OrbSpecial>(); }

// one impact at a time: the request waits while the last one is still there
void OrbBeamImpact::frameUpdate() {
    OrbSpecial* orb = spcScript.get();
    if (orb && !hasChild(*this)) answer(*this, orb->spawnImpact, whatToSpawn, "OrbBeamImpact");
}
