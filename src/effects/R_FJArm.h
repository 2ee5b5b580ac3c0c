// The fire arm on the FireJack special's right fist: an energy attack's throw from that hand
// creates the fire projectile there (and lets it fly), and the special's fire-hand request creates
// a burning hand that stays until the special lets the fire go.
#pragma once
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

class PlayerScript;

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
