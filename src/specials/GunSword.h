// The gunman's sword: snaps into the hand when it appears and goes at once while swordDestroy is
// up.
#pragma once
#include "specials/SpecialEffect.h"

class GunSword : public SpecialEffect {
public:
    bool checkerS = false;   // the first-frame snap has been done

    // lifecycle
    void frameUpdate() override;
};
