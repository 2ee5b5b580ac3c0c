// The second plane from the left hand.
#pragma once
#include "specials/ParkerPlaneSpawner.h"

class ParkerSecondLeftpro : public ParkerPlaneSpawner {
protected:
    [[nodiscard]] bool ParkerSpecialScript::*request() const override;
};
