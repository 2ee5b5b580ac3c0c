// The first plane from the left hand.
#pragma once
#include "specials/ParkerPlaneSpawner.h"

class ParkerLeftPro : public ParkerPlaneSpawner {
protected:
    [[nodiscard]] bool ParkerSpecialScript::*request() const override;
};
