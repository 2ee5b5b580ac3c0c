/*
 * Looks the fighter up among its parents again each frame, then hands it with exeRight and
 * R_FireHand to armthrow::watch.
 */
#include "effects/R_FJArm.h"

#include "battle/PlayerScript.h"
#include "effects/ArmThrow.h"

void R_FJArm::becameActive() { playerstat = getComponentInParent<PlayerScript>(); }

void R_FJArm::frameUpdate() {
    playerstat = getComponentInParent<PlayerScript>();
    armthrow::watch(*this, playerstat.get(), &PlayerScript::exeRight, projectileJack, R_FireHand, fireHand, "R_FJArm");
}
