/*
 * Carries out a hand's throw as a spawn, a sound request and the publishing of the thrower's role
 * number. The caller lowers the fighter's request flag itself.
 */
#include "effects/HandThrow.h"

#include <string>

#include "battle/PlayerScript.h"
#include "effects/ProjectileScript.h"
#include "effects/Spawning.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "signals/SoundRequests.h"

namespace handthrow {

void throwFromHand(fc::Component& spawner, fc::TemplateRef whatToSpawn, PlayerScript& fighter, std::string_view who) {
    spawning::posed(spawner, whatToSpawn, fighter.x, who);
    spawning::projectileSound();
    // Shared by the whole class: a nonzero number lets waiting projectiles fly.
    ProjectileScript::ProjectileStatusNumber = fighter.statusIs;
}

}   // namespace handthrow
