// A special projectile on the sphere special: held on its anchor, it goes with
// DestroySpecialProjectile.
#pragma once
#include "platform/Sequence.h"
#include "specials/SpecialEffect.h"

class ThanksProjectile : public SpecialEffect {
public:
    // lifecycle
    void becameActive() override;
    void frameUpdate() override;
    void becameInactive() override;

private:
    fc::Sequence LetGo();
};
