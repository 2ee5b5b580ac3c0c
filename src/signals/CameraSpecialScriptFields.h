// The special-alone mashing screen's requests. `CameraSpecialScript` derives from it, so
// `CameraSpecialScript::activateScreen` reads the same; the battle raises them through this header.
#pragma once
#include "platform/ClassWide.h"

struct CameraSpecialScriptFields {
    static inline fc::ClassWide<bool> activateScreen{false};           // open the special-alone mashing screen
    static inline fc::ClassWide<bool> turnOffInstructionText{false};   // hide the instruction
};
