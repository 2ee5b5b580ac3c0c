// A burning hand: glued to its anchor, it goes once the FireJack special's fireTime is down.
#pragma once
#include "specials/SpecialEffect.h"

class FireHandScript : public SpecialEffect {
public:
    // lifecycle
    void beforeFirstFrame() override;
    void frameUpdate() override;
    void becameInactive() override;
};
