// The main-hero selection screen.
#pragma once
#include "platform/ClassWide.h"
#include "platform/Component.h"

class MainSelectionScript : public fc::Component {
public:
    // class-wide, with their program-start values
    static inline fc::ClassWide<bool> resetMenu{false};   // request: reset the screen for a new pick
};
