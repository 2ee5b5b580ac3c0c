// The added-time sign's request. `PlusSpawner` derives from it, so `PlusSpawner::addTime` reads
// the same; the turn controller raises it through this header.
#pragma once
#include "platform/ClassWide.h"

struct PlusSpawnerFields {
    static inline fc::ClassWide<bool> addTime{false};   // request: show the sign
};
