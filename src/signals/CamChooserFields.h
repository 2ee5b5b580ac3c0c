// The combo cameras' requests and the view in use. `CamChooser` derives from it, so
// `CamChooser::addCombo` reads the same; the turn controller raises them through this header.
#pragma once
#include "platform/ClassWide.h"

struct CamChooserFields {
    static inline fc::ClassWide<int> curCam{1};                 // current combo view 1..3
    static inline fc::ClassWide<bool> addCombo{false};          // request: a combo hit landed
    static inline fc::ClassWide<bool> PlayerTurnEnded{false};   // request: the attack phase ended
};
