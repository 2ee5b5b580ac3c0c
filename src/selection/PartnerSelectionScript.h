// The partner selection screen.
#pragma once
#include "platform/ClassWide.h"
#include "platform/Component.h"

class PartnerSelectionScript : public fc::Component {
public:
    // class-wide, with their program-start values
    static inline fc::ClassWide<bool> Resetting{false};   // request: restart the draw after 2.5 s
};
