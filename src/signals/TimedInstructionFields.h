// The instruction panel's time left. `TimedInstruction` derives from it, so
// `TimedInstruction::InstructTime` reads the same; the shield sets it through this header.
#pragma once
#include "platform/ClassWide.h"

struct TimedInstructionFields {
    static inline fc::ClassWide<float> InstructTime{0};   // seconds left before the panel closes
};
