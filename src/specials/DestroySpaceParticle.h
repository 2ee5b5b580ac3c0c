// Goes with its object's deactivation, and asks the selection dummies to go.
#pragma once
#include "platform/Component.h"

class DestroySpaceParticle : public fc::Component {
public:
    void becameInactive() override;
};
