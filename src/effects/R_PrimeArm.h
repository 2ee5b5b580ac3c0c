// The sword arm on the Prime special's right fist: an energy attack's throw from that hand creates
// the Prime projectile there, and the special's sword request draws a sword in that hand.
#pragma once
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

class PlayerScript;

class R_PrimeArm : public fc::Component {
public:
    fc::TemplateRef projectilePrime = nullptr;
    fc::TemplateRef primeSword = nullptr;
    fc::Ref<PlayerScript> playerstat;
    bool R_PrimeSword = false;

    // lifecycle
    void becameActive() override;
    void frameUpdate() override;
};
