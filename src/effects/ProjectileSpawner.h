// On an attack effect object inside a fighter: each time the object is shown it creates its
// projectile there at the end of the frame, asks for the launch sound, lets the projectiles of
// this fighter fly, and a second later hides its object again.
#pragma once
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Sequence.h"
#include "platform/Templates.h"

class PlayerScript;

class ProjectileSpawner : public fc::Component {
public:
    fc::TemplateRef projetileToSpawn = nullptr;   // the projectile (scene data)
    fc::Ref<PlayerScript> playerstat;             // the fighter among its parents

    // lifecycle
    void becameActive() override;

private:
    fc::Sequence spawnSequence();
};
