// The throw both arm spawners make when an attack clip asks their hand for one: the projectile
// is created at the fist, posed with the fighter's rotation, the launch sound is asked for and
// this fighter's projectiles may fly.
#pragma once
#include <string_view>

#include "platform/Component.h"
#include "platform/Templates.h"

class PlayerScript;

namespace handthrow {

// `spawner` is the arm spawner on the fist; `who` names its class in a content fault.
void throwFromHand(fc::Component& spawner, fc::TemplateRef whatToSpawn, PlayerScript& fighter, std::string_view who);

}   // namespace handthrow
