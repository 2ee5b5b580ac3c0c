// While its overlay is up in battle, the enemy stands still and hidden, the main hero and the
// partner move at half speed.
#pragma once
#include "platform/Component.h"

class SlowerAnim2 : public fc::Component {
public:
    void becameActive() override;
    void becameInactive() override;
};
