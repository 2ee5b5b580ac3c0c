// When the prime special's swords go. `PrimeSpecial` derives from it, so
// `PrimeSpecial::swordDestroy` reads the same; the swords read it through this header.
#pragma once
#include "platform/ClassWide.h"

struct PrimeSpecialFields {
    static inline fc::ClassWide<bool> swordDestroy{false};   // true for 0.5 s: the swords go
};
