// The save manager's unlock request. `SaveManager` derives from it, so `SaveManager::charToOpen`
// reads the same; the selection asks for a save through this header.
#pragma once
#include "platform/ClassWide.h"

struct SaveManagerFields {
    static inline fc::ClassWide<int> charToOpen{0};          // the bit the next save sets
    static inline fc::ClassWide<bool> executeSave{false};    // request: save on the next frame
    static inline fc::ClassWide<bool> notFirstGame{false};   // a stored record existed at start-up
};
