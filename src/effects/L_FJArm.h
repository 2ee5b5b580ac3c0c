// The fire arm on the FireJack special's left fist: an energy attack's throw from that hand creates
// the fire projectile there (and lets it fly), and the special's fire-hand request creates a
// burning hand that stays until the special lets the fire go.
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
