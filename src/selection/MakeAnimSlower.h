// While its overlay is up in battle, the enemy and the main hero move at half speed.
#pragma once
#include "platform/Component.h"

class MakeAnimSlower : public fc::Component {
public:
    void becameActive() override;
    void becameInactive() override;
};
