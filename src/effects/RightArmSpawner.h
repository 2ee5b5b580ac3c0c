// On the right fist of every fighter: when an attack clip asks for a throw from the right hand
// (exeRight of the fighter), it creates the projectile at the fist, posed with the fighter's
// rotation, asks for the launch sound and lets this fighter's projectiles fly.
#pragma once
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Templates.h"

class PlayerScript;

class RightArmSpawner : public fc::Component {
public:
    fc::TemplateRef whatToSpawn = nullptr;   // the projectile (scene data)
    fc::Ref<PlayerScript> playerstat;        // the fighter among its parents
    fc::Quat Rot{1, 0, 0, 0};                // working fields, not used by the behaviour
    fc::Vec3 Pos{0, 0, 0};

    // lifecycle
    void becameActive() override;
    void frameUpdate() override;
};
