// Builders of the health bar panel and of the two shield screens, used by their scene parts and
// by tests that need one screen without the rest of the scene.
#pragma once
#include "platform/GameObject.h"
#include "platform/World.h"

class HealthBarScript;
class ShieldPrepareScript;
class ShieldSpecial;

namespace content {

// The health bar canvas with the (hidden) "healthBAR" panel; the fighter containers are wired later.
HealthBarScript& buildHealthBarPanel(fc::World& world);

// The shield canvas (above the battle buttons), for the two shield screens.
fc::GameObject& buildShieldCanvas(fc::World& world);
ShieldPrepareScript& buildNormalShield(fc::World& world, fc::GameObject& canvas);
ShieldSpecial& buildSpecialShield(fc::World& world, fc::GameObject& canvas);

}   // namespace content
