// The mashing screen of the double special.
#pragma once
#include "platform/ClassWide.h"
#include "platform/Component.h"

class CameraStill : public fc::Component {
public:
    // class-wide, with their program-start values
    static inline fc::ClassWide<bool> activateMashingScreen{false};   // request: open the double-special mashing screen
};
