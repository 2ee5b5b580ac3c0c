// The countdown of the special shield's instruction panel: once it runs out the panel hides
// itself and the shield starts its first cycle.
#pragma once
#include "platform/ClassWide.h"
#include "platform/Component.h"

class TimedInstruction : public fc::Component {
public:
    // class-wide, with its program-start value
    static inline fc::ClassWide<float> InstructTime{0};   // seconds left before the panel closes

    void frameUpdate() override;
};
