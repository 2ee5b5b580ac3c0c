// The third plane from the left hand.
#pragma once
#include "specials/ParkerPlaneSpawner.h"

class ParkerThirdLeftPro : public ParkerPlaneSpawner {
protected:
    [[nodiscard]] bool ParkerSpecialScript::*request() const override;
};
