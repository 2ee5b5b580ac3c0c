// The selection hub.
#pragma once
#include "platform/ClassWide.h"
#include "platform/Component.h"
#include "platform/Render.h"

class SelectionCamScript : public fc::Component {
public:
    // class-wide, with their program-start values
    static inline fc::ClassWide<bool> destroyDummy{false};           // the selection dummies remove themselves
    static inline fc::ClassWide<bool> destroyJustPartnerDummy{false};   // the partner dummy removes itself
    static inline fc::ClassWide<fc::MaterialRef> lightMat{nullptr};      // the fusion glow the dummies take
    static inline fc::ClassWide<bool> DeactivateViewer{false};       // request: close the gallery
    static inline fc::ClassWide<bool> restartPlayerPicking{false};   // request: a new main-hero pick
    static inline fc::ClassWide<bool> mainCharPlaced{false};         // the main hero's container has arrived
    static inline fc::ClassWide<int> numberOfTouches{0};             // counted presses since the last interstitial
};
