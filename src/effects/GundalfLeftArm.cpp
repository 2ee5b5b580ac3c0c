/*
 * Checks the arm's blaster request each frame and answers it with a spawn at the origin.
 */
#include "effects/GundalfLeftArm.h"

#include "battle/PlayerScript.h"
#include "effects/Spawning.h"

void GundalfLeftArm::becameActive() { playerstat = getComponentInParent<PlayerScript>(); }

void GundalfLeftArm::frameUpdate() {
    if (!fc::takeRequest(SpawnBlaster)) return;
    spawning::atOrigin(*this, blasterSpawn, "GundalfLeftArm");
}
