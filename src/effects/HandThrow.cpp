#include "effects/HandThrow.h"

#include <string>

#include "app/SoundManager.h"
#include "battle/PlayerScript.h"
#include "effects/ProjectileScript.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace handthrow {

void throwFromHand(fc::Component& spawner, fc::TemplateRef whatToSpawn, PlayerScript& fighter, std::string_view who) {
    fc::GameObject& fist = spawner.gameObject();
    if (whatToSpawn) spawner.world().instantiateAt(whatToSpawn->name, fist.transform().position(), fighter.x, &fist);
    else fc::contentFault(std::string(who) + " on \"" + fist.name + "\" has no projectile to spawn");
    SoundManager::projectileSoundOn = true;
    SoundManager::SoundPlay = true;
    ProjectileScript::ProjectileStatusNumber = fighter.statusIs;
}

}  // namespace handthrow
