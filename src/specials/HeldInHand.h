// A weapon whose special's flags nothing watches (the crimson gunman's sword and blasters), made
// at the origin and attached to the hand that drew it: in its first frame it goes to the hand's
// point, upright in the world, at its own size, and from then on moves with the hand; its own
// timer removes it.
#pragma once
#include "platform/Component.h"

class HeldInHand : public fc::Component {
public:
    bool snapped = false;   // the first-frame snap has been done

    // lifecycle
    void frameUpdate() override;
};
