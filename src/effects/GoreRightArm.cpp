#include "effects/GoreRightArm.h"

#include "battle/PlayerScript.h"
#include "effects/HandThrow.h"

void GoreRightArm::becameActive() {
    playerstat = getComponentInParent<PlayerScript>();
    controller = getComponentInParent<fc::Animator>();
}

void GoreRightArm::frameUpdate() {
    if (!playerstat->exeRight) return;
    // the throw asked for in the frame the special's clip is playing is the special's own
    const bool special = controller && controller->isInState("Special");
    handthrow::throwFromHand(*this, special ? bazooka : whatToSpawn, *playerstat, "GoreRightArm");
    playerstat->exeRight = false;
}
