// The blaster ray of GunDartSpecialScript, released with that special's let-go.
#pragma once
#include "platform/ClassWide.h"
#include "specials/ReleasedRay.h"

class GundartBeamScript : public ReleasedRay {
protected:
    [[nodiscard]] fc::ClassWide<bool>& release() const override;
    [[nodiscard]] bool wideHit() const override { return false; }
    [[nodiscard]] Facing facing() const override { return Facing::LocalIdentity; }
};
