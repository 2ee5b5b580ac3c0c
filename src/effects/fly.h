// Moves along its own axes by (0, 0, -0.4) every frame (per frame, not per second).
#pragma once
#include "platform/Component.h"

class fly : public fc::Component {
public:
    void frameUpdate() override;
};
