// The save manager: keeps the record of unlocked gallery characters and writes it on request.
#pragma once
#include "platform/ClassWide.h"
#include "platform/Component.h"

class SaveManager : public fc::Component {
public:
    static inline fc::ClassWide<int> charToOpen{0};        // the bit the next save sets
    static inline fc::ClassWide<bool> executeSave{false};  // request: save on the next frame
};
