// Shakes the battle camera at each hit of the main hero.
#pragma once
#include "platform/ClassWide.h"
#include "platform/Component.h"

class CamShaker : public fc::Component {
public:
    // class-wide, with their program-start values
    static inline fc::ClassWide<bool> shakeOn{false};   // request: one shake
};
