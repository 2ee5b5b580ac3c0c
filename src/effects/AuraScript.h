// The aura a special move spawns on its fighter. It holds itself at its anchor's origin every
// frame until the special move raises its killAura, then removes its object.
#pragma once
#include "platform/Component.h"

class AuraScript : public fc::Component {
public:
    bool killAura = false;   // request from the special move: remove this aura

    // lifecycle
    void frameUpdate() override;
};
