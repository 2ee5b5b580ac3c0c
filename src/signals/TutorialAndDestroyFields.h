// Whether the first battle's tips are up. `TutorialAndDestroy` derives from it, so
// `TutorialAndDestroy::showing` reads the same; the turn controller reads it through this header.
#pragma once
#include "platform/ClassWide.h"

struct TutorialAndDestroyFields {
    static inline fc::ClassWide<bool> showing{false};   // its tips are up: the first turn is not timed
};
