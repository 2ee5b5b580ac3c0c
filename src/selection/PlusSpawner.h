// Shows a sign for the seconds a combo hit adds to the countdown.
#pragma once
#include "platform/ClassWide.h"
#include "platform/Component.h"

class PlusSpawner : public fc::Component {
public:
    // class-wide, with their program-start values
    static inline fc::ClassWide<bool> addTime{false};   // request: show the sign
};
