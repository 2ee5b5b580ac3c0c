/*
 * Passes each hand's flag, sword request and templates to armthrow::watch every frame. The fighter
 * is looked up on activation; without one, only the sword request is served.
 */
#include "effects/PrimeArms.h"

#include "battle/PlayerScript.h"
#include "effects/FJArms.h"

void L_PrimeArm::becameActive() { playerstat = getComponentInParent<PlayerScript>(); }

void L_PrimeArm::frameUpdate() {
    armthrow::watch(*this, playerstat.get(), &PlayerScript::exeLeft, projectilePrime, L_PrimeSword, primeSword,
                    "L_PrimeArm");
}

void R_PrimeArm::becameActive() { playerstat = getComponentInParent<PlayerScript>(); }

void R_PrimeArm::frameUpdate() {
    armthrow::watch(*this, playerstat.get(), &PlayerScript::exeRight, projectilePrime, R_PrimeSword, primeSword,
                    "R_PrimeArm");
}
