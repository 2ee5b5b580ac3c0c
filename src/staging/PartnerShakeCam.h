// Shakes the camera at each hit of the partner.
#pragma once
#include "platform/ClassWide.h"
#include "platform/Component.h"

class PartnerShakeCam : public fc::Component {
public:
    // class-wide, with their program-start values
    static inline fc::ClassWide<bool> partnerShakeOn{false};   // request: one shake
};
