// The fire arms of the FireJack specials, one on each fist: an energy attack's throw from that
// hand creates the fire projectile there (and lets it fly), and the special's fire-hand request
// creates a burning hand that stays until the special lets the fire go.
#pragma once
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

class PlayerScript;

class L_FJArm : public fc::Component {
public:
    fc::TemplateRef projectileJack = nullptr;   // the fire projectile (scene data)
    fc::TemplateRef fireHand = nullptr;         // the burning hand (scene data)
    fc::Ref<PlayerScript> playerstat;           // the fighter among its parents
    bool L_FireHand = false;                    // request from the special: a burning hand

    // lifecycle
    void becameActive() override;
    void frameUpdate() override;
};

class R_FJArm : public fc::Component {
public:
    fc::TemplateRef projectileJack = nullptr;
    fc::TemplateRef fireHand = nullptr;
    fc::Ref<PlayerScript> playerstat;   // looked up again every frame
    bool R_FireHand = false;

    // lifecycle
    void becameActive() override;
    void frameUpdate() override;
};

namespace armthrow {

// One frame of an arm that throws `projectile` on the fighter's `hand` request and creates
// `held` on its own `heldRequest`, each as its child with the launch sound.
void watch(fc::Component& arm, PlayerScript* fighter, bool PlayerScript::*hand, fc::TemplateRef projectile,
           bool& heldRequest, fc::TemplateRef held, const char* who);

}   // namespace armthrow
