// The double special's mashing screen request. `CameraStill` derives from it, so
// `CameraStill::activateMashingScreen` reads the same; the battle raises it through this header.
#pragma once
#include "platform/ClassWide.h"

struct CameraStillFields {
    static inline fc::ClassWide<bool> activateMashingScreen{false};   // open the double-special mashing screen
};
