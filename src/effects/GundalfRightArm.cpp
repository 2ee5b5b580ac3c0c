/*
 * Handles three independent requests each frame, the fighter's throw flag and then the arm's sword
 * and blaster flags, so several objects can appear in the same frame.
 */
#include "effects/GundalfRightArm.h"

#include "battle/PlayerScript.h"
#include "effects/HandThrow.h"
#include "effects/Spawning.h"

void GundalfRightArm::becameActive() { playerstat = getComponentInParent<PlayerScript>(); }

void GundalfRightArm::frameUpdate() {
    // Without a fighter only the throw is skipped; both weapon draws still work.
    if (PlayerScript* fighter = playerstat.get(); fighter && fighter->exeRight) {
        handthrow::throwFromHand(*this, whatToSpawn, *fighter, "GundalfRightArm");
        fighter->exeRight = false;
    }
    if (fc::takeRequest(SpawnSwordPlease)) spawning::atOrigin(*this, swordSpawn, "GundalfRightArm");
    if (fc::takeRequest(SpawnBlaster)) spawning::atOrigin(*this, blasterSpawn, "GundalfRightArm");
}
