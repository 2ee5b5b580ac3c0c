// The countdown of the special shield's instruction panel: once it runs out the panel hides
// itself and the shield starts its first cycle.
#pragma once
#include "platform/ClassWide.h"
#include "platform/Component.h"
#include "signals/TimedInstructionFields.h"

class TimedInstruction : public fc::Component, public TimedInstructionFields {
public:
    void frameUpdate() override;
};
