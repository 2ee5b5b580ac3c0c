// What the battle intro publishes for the health bars. `IntroCam` derives from it, so
// `IntroCam::PartnerFill` reads the same; a reader elsewhere includes only this.
#pragma once
#include "platform/ClassWide.h"

struct IntroCamFields {
    static inline fc::ClassWide<float> PartnerFill{0};   // seconds the partner gauge takes to fill
};
