/*
 * Answers rightArmHitPrefab by spawning the effect with this object's rotation. The flag is
 * lowered by hand, since answer() takes no rotation.
 */
#include "specials/PerkerRightArmPro.h"

#include "effects/Spawning.h"
#include "specials/ParkerSpecialScript.h"

void PerkerRightArmPro::becameActive() { spcScript = getComponentInParent<ParkerSpecialScript>(); }

void PerkerRightArmPro::frameUpdate() {
    ParkerSpecialScript* parker = spcScript.get();
    if (!parker || !parker->rightArmHitPrefab) return;
    spawning::posed(*this, whatToSpawn, transform().rotation(), "PerkerRightArmPro");
    parker->rightArmHitPrefab = false;
}
