// A fighter's stat box on the selection screens.
#pragma once
#include "platform/ClassWide.h"
#include "platform/Component.h"

class StatBox : public fc::Component {
public:
    // class-wide, with their program-start values
    static inline fc::ClassWide<bool> DisableStat{false};   // while set, every stat box hides itself
};
