// The partner camera's shake request. `PartnerShakeCam` derives from it, so
// `PartnerShakeCam::partnerShakeOn` reads the same; a hit that shakes it includes only this.
#pragma once
#include "platform/ClassWide.h"

struct PartnerShakeCamFields {
    static inline fc::ClassWide<bool> partnerShakeOn{false};   // request: shake
};
