// On the right fist of Gore's line (picks 2 and 18): the special's SpawnWeapon and the energy
// attacks both ask that hand for a throw (exeRight of the fighter). While the fighter plays its
// special the hand brings out the bazooka; any other time it throws the energy attacks' ball, as
// every other fighter's right hand does.
#pragma once
#include "platform/Animator.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

class PlayerScript;

class GoreRightArm : public fc::Component {
public:
    fc::TemplateRef whatToSpawn = nullptr;   // the energy attacks' throw (scene data)
    fc::TemplateRef bazooka = nullptr;       // the special's weapon (scene data)
    fc::Ref<PlayerScript> playerstat;        // the fighter among its parents
    fc::Ref<fc::Animator> controller;        // the fighter's animation controller, among its parents

    // lifecycle
    void becameActive() override;
    void frameUpdate() override;
};
