// The gunman's left arm: draws a blaster on the special's request. The blaster is created at the
// world origin: its own component snaps it into the hand.
#pragma once
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

class PlayerScript;

class GundalfLeftArm : public fc::Component {
public:
    fc::TemplateRef blasterSpawn = nullptr;   // the blaster (scene data)
    fc::Ref<PlayerScript> playerstat;         // the fighter among its parents (not used further)
    bool SpawnBlaster = false;                // request from the special: draw the blaster

    // lifecycle
    void becameActive() override;
    void frameUpdate() override;
};
