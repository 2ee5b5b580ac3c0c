// The main camera's shake request. `CamShaker` derives from it, so `CamShaker::shakeOn` reads
// the same; a hit that shakes the view includes only this.
#pragma once
#include "platform/ClassWide.h"

struct CamShakerFields {
    static inline fc::ClassWide<bool> shakeOn{false};   // request: shake
};
