/*
 * Binds the shared arm step to the left hand: exeLeft throws the projectile and L_PrimeSword
 * brings the sword, using the fighter found on activation.
 */
#include "effects/L_PrimeArm.h"

#include "battle/PlayerScript.h"
#include "effects/ArmThrow.h"

void L_PrimeArm::becameActive() { playerstat = getComponentInParent<PlayerScript>(); }

void L_PrimeArm::frameUpdate() {
    armthrow::watch(*this, playerstat.get(), &PlayerScript::exeLeft, projectilePrime, L_PrimeSword, primeSword,
                    "L_PrimeArm");
}
