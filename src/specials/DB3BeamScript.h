// The ray of N3Special, released with that special's let-go; it hits wide.
#pragma once
#include "platform/ClassWide.h"
#include "specials/ReleasedRay.h"

class DB3BeamScript : public ReleasedRay {
protected:
    [[nodiscard]] fc::ClassWide<bool>& release() const override;
    [[nodiscard]] bool wideHit() const override { return true; }
    [[nodiscard]] Facing facing() const override { return Facing::None; }
};
