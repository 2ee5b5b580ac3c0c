// The heal effect's request over the main hero. `MainCharLocator` derives from it, so
// `MainCharLocator::ActivateHeadSpawner` reads the same; a revive raises it through this header.
#pragma once
#include "platform/ClassWide.h"

struct MainCharLocatorFields {
    static inline fc::ClassWide<bool> ActivateHeadSpawner{false};   // request: show the heal effect
};
