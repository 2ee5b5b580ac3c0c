/*
 * Refreshes playerstat each frame before its raw pointer goes to armthrow::watch, together with
 * exeRight, R_PrimeSword and both templates.
 */
#include "effects/R_PrimeArm.h"

#include "battle/PlayerScript.h"
#include "effects/ArmThrow.h"

void R_PrimeArm::becameActive() { playerstat = getComponentInParent<PlayerScript>(); }

void R_PrimeArm::frameUpdate() {
    armthrow::watch(*this, playerstat.get(), &PlayerScript::exeRight, projectilePrime, R_PrimeSword, primeSword,
                    "R_PrimeArm");
}
