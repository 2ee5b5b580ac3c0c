// The ad manager.
#pragma once
#include "platform/ClassWide.h"
#include "platform/Component.h"

class TheAdsScript : public fc::Component {
public:
    // class-wide, with their program-start values
    static inline fc::ClassWide<bool> showInterstitialAdNow{false};   // request: show the loaded interstitial
};
