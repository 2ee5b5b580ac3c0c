// A held beam: glued to its container, gone with its deactivation.
#pragma once
#include "specials/SpecialEffect.h"

class HeldBeam : public SpecialEffect {
public:
    // lifecycle
    void frameUpdate() override;
    void becameInactive() override;
};
