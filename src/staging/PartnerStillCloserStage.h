// On a view that wants the stage closer: while it is active the stage is pulled back.
#pragma once
#include "platform/Component.h"

class PartnerStillCloserStage : public fc::Component {
public:
    void becameActive() override;
    void becameInactive() override;
};
