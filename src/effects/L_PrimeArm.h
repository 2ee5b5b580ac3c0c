// The sword arm on the Prime special's left fist: an energy attack's throw from that hand creates
// the Prime projectile there, and the special's sword request draws a sword in that hand.
#pragma once
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

class PlayerScript;

class L_PrimeArm : public fc::Component {
public:
    fc::TemplateRef projectilePrime = nullptr;   // the projectile (scene data)
    fc::TemplateRef primeSword = nullptr;        // the sword (scene data)
    fc::Ref<PlayerScript> playerstat;            // the fighter among its parents
    bool L_PrimeSword = false;                   // request from the special: draw the sword

    // lifecycle
    void becameActive() override;
    void frameUpdate() override;
};
