// The mashing screen of the player's special alone.
#pragma once
#include "platform/ClassWide.h"
#include "platform/Component.h"

class CameraSpecialScript : public fc::Component {
public:
    // class-wide, with their program-start values
    static inline fc::ClassWide<bool> activateScreen{false};           // request: open the mashing screen
    static inline fc::ClassWide<bool> turnOffInstructionText{false};   // request: hide the instruction text
};
