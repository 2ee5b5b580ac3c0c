// The gunman's right arm: throws the energy attacks' projectile from the hand and draws the sword
// and a blaster on request. Weapons are created at the world origin: their own component snaps
// them into the hand.
#pragma once
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Templates.h"

class PlayerScript;

class GundalfRightArm : public fc::Component {
public:
    fc::TemplateRef whatToSpawn = nullptr;    // the energy attacks' projectile (scene data)
    fc::TemplateRef swordSpawn = nullptr;     // the sword (scene data)
    fc::TemplateRef blasterSpawn = nullptr;   // the blaster (scene data)
    fc::Ref<PlayerScript> playerstat;         // the fighter among its parents
    bool SpawnSwordPlease = false;            // request from the special: draw the sword
    bool SpawnBlaster = false;                // request from the special: draw the blaster
    fc::Quat Rot{1, 0, 0, 0};                 // working fields, not used by the behaviour
    fc::Vec3 Pos{0, 0, 0};

    // lifecycle
    void becameActive() override;
    void frameUpdate() override;
};
