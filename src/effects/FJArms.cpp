/*
 * Turns a fighter's hand flag and an arm's own request into spawned children. Each arm finds its
 * fighter among its parents and hands everything to armthrow::watch, which serves one frame. The
 * pointer to member lets that one function read and clear either hand's flag.
 */
#include "effects/FJArms.h"

#include "battle/PlayerScript.h"
#include "effects/ProjectileScript.h"
#include "effects/Spawning.h"

namespace armthrow {

void watch(fc::Component& arm, PlayerScript* fighter, bool PlayerScript::*hand, fc::TemplateRef projectile,
           bool& heldRequest, fc::TemplateRef held, const char* who) {
    // Without a fighter no throw is made, but the held request below is still served.
    if (fighter && fighter->*hand) {
        spawning::asChild(arm, projectile, who);
        spawning::projectileSound();
        // Projectiles of this class stay still while the number is 0.
        ProjectileScript::ProjectileStatusNumber = fighter->statusIs;
        // Left up, the flag would create another projectile every frame.
        fighter->*hand = false;
    }
    if (fc::takeRequest(heldRequest)) {
        spawning::asChild(arm, held, who);
        spawning::projectileSound();
    }
}

}   // namespace armthrow

void L_FJArm::becameActive() { playerstat = getComponentInParent<PlayerScript>(); }

void L_FJArm::frameUpdate() {
    armthrow::watch(*this, playerstat.get(), &PlayerScript::exeLeft, projectileJack, L_FireHand, fireHand, "L_FJArm");
}

void R_FJArm::becameActive() { playerstat = getComponentInParent<PlayerScript>(); }

void R_FJArm::frameUpdate() {
    playerstat = getComponentInParent<PlayerScript>();
    armthrow::watch(*this, playerstat.get(), &PlayerScript::exeRight, projectileJack, R_FireHand, fireHand, "R_FJArm");
}
