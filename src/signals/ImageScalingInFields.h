// The pop-in's restart request. `ImageScalingIn` derives from it, so
// `ImageScalingIn::restartScalingIn` reads the same; the shields raise it through this header.
#pragma once
#include "platform/ClassWide.h"

struct ImageScalingInFields {
    static inline fc::ClassWide<bool> restartScalingIn{false};   // request: start the pop-in again
};
