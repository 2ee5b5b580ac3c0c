// The bazooka: snaps into the hand when it appears, fires one rocket per weaponShoot, and goes once
// weaponOn is down.
#pragma once
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "specials/SpecialEffect.h"

class GoreSpecialScript;

class BazookaScript : public SpecialEffect {
public:
    fc::Ref<GoreSpecialScript> goreScript;   // the special among its ancestors
    fc::TemplateRef whatToSpawn = nullptr;   // the rocket (scene data)
    fc::Ref<fc::GameObject> gunMouth;        // where the rocket is created (scene data)

    // lifecycle
    void becameActive() override;
    void frameUpdate() override;
    void becameInactive() override;
};
