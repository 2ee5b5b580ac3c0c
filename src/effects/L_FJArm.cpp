/*
 * Finds the fighter on activation, then passes the left-hand throw flag and its own fire request
 * to armthrow::watch each frame.
 */
#include "effects/L_FJArm.h"

#include "battle/PlayerScript.h"
#include "effects/ArmThrow.h"

void L_FJArm::becameActive() { playerstat = getComponentInParent<PlayerScript>(); }

void L_FJArm::frameUpdate() {
    armthrow::watch(*this, playerstat.get(), &PlayerScript::exeLeft, projectileJack, L_FireHand, fireHand, "L_FJArm");
}
