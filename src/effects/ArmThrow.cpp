/*
 * Serves two requests in one frame, the fighter's throw flag first and then the arm's own
 * held-object flag, so both objects can appear together.
 */
#include "effects/ArmThrow.h"

#include "battle/PlayerScript.h"
#include "effects/ProjectileScript.h"
#include "effects/Spawning.h"

namespace armthrow {

void watch(fc::Component& arm, PlayerScript* fighter, bool PlayerScript::*hand, fc::TemplateRef projectile,
           bool& heldRequest, fc::TemplateRef held, const char* who) {
    if (fighter && fighter->*hand) {
        spawning::asChild(arm, projectile, who);
        spawning::projectileSound();
        // Projectiles of ProjectileScript stay put while this number is 0.
        ProjectileScript::ProjectileStatusNumber = fighter->statusIs;
        // Lowered after the throw so one request gives one projectile.
        fighter->*hand = false;
    }
    if (fc::takeRequest(heldRequest)) {
        spawning::asChild(arm, held, who);
        spawning::projectileSound();
    }
}

}   // namespace armthrow
