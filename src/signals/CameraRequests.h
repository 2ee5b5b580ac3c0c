// The view requests of the camera director. A component that wants a cut raises one view request
// and then camChangeNow; `CameraControl` derives from this and acts on them in its next frame
// update, so `CameraControl::mainCamOn` reads the same; a reader elsewhere includes only this.
#pragma once
#include "platform/ClassWide.h"

struct CameraRequests {
    // class-wide view requests, acted on in this order when camChangeNow is raised
    static inline fc::ClassWide<bool> mainCamOn{false};
    static inline fc::ClassWide<bool> comCamOn{false};
    static inline fc::ClassWide<bool> spPCamOn{false};
    static inline fc::ClassWide<bool> attCamOn{false};
    static inline fc::ClassWide<bool> spECamOn{false};   // also hides the main hero
    static inline fc::ClassWide<bool> spPartnerCamOn{false};
    static inline fc::ClassWide<bool> partnerStillCamOn{false};
    static inline fc::ClassWide<bool> enemyTrackCamOn{false};
    static inline fc::ClassWide<bool> playerTargetCamOn{false};
    static inline fc::ClassWide<bool> enemyTargetCamOn{false};
    static inline fc::ClassWide<bool> selectionCamOn{false};
    static inline fc::ClassWide<bool> introCamOn{false};
    static inline fc::ClassWide<bool> openSpeedLine{false};   // swap the main view for the combo camera
    static inline fc::ClassWide<bool> camChangeNow{false};    // act on the pending requests
    static inline fc::ClassWide<int> ActiveCamNumber{2};      // view last switched on (published only)
};
