// The camera director: cuts between the battle's views on request.
#pragma once
#include "platform/ClassWide.h"
#include "platform/Component.h"

class CameraControl : public fc::Component {
public:
    // class-wide, with their program-start values
    static inline fc::ClassWide<bool> mainCamOn{false}, spPCamOn{false}, spECamOn{false};
    static inline fc::ClassWide<bool> enemyTrackCamOn{false}, selectionCamOn{false};
    static inline fc::ClassWide<bool> playerTargetCamOn{false}, enemyTargetCamOn{false};
    static inline fc::ClassWide<bool> openSpeedLine{false};   // swap the main view for the combo camera
    static inline fc::ClassWide<bool> camChangeNow{false};    // act on the pending requests
};
