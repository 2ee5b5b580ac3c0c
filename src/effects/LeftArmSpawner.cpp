/*
 * Turns the fighter's exeLeft flag into one throw, then clears it so the next frame does not
 * repeat it.
 */
#include "effects/LeftArmSpawner.h"

#include "battle/PlayerScript.h"
#include "effects/HandThrow.h"

void LeftArmSpawner::becameActive() { playerstat = getComponentInParent<PlayerScript>(); }

void LeftArmSpawner::frameUpdate() {
    if (!playerstat->exeLeft) return;
    handthrow::throwFromHand(*this, whatToSpawn, *playerstat, "LeftArmSpawner");
    playerstat->exeLeft = false;
}
