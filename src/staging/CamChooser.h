// The combo camera: steps through the combo views while a combo runs.
#pragma once
#include "platform/ClassWide.h"
#include "platform/Component.h"

class CamChooser : public fc::Component {
public:
    // class-wide, with their program-start values
    static inline fc::ClassWide<bool> addCombo{false};          // request: a combo hit landed
    static inline fc::ClassWide<bool> PlayerTurnEnded{false};   // request: the attack phase ended
};
