/*
 * Polls the fighter's exeRight each frame, passes a raised request to throwFromHand and then
 * lowers it, so one request gives one throw.
 */
#include "effects/RightArmSpawner.h"

#include "battle/PlayerScript.h"
#include "effects/HandThrow.h"

void RightArmSpawner::becameActive() { playerstat = getComponentInParent<PlayerScript>(); }

void RightArmSpawner::frameUpdate() {
    if (!playerstat->exeRight) return;
    handthrow::throwFromHand(*this, whatToSpawn, *playerstat, "RightArmSpawner");
    playerstat->exeRight = false;
}
