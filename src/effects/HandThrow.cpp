/*
 * Creates a projectile at the fist and passes the fighter's status to the projectile class;
 * clearing the hand's flag is left to the caller.
 */
#include "effects/HandThrow.h"

#include <string>

#include "app/SoundManager.h"
#include "battle/PlayerScript.h"
#include "effects/ProjectileScript.h"
#include "effects/Spawning.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace handthrow {

void throwFromHand(fc::Component& spawner, fc::TemplateRef whatToSpawn, PlayerScript& fighter, std::string_view who) {
    spawning::posed(spawner, whatToSpawn, fighter.x, who);
    spawning::projectileSound();
    // Each throw overwrites this for all ProjectileScript objects, including those in flight.
    ProjectileScript::ProjectileStatusNumber = fighter.statusIs;
}

}   // namespace handthrow
