// The ad manager.
#pragma once
#include "platform/ClassWide.h"
#include "platform/Component.h"

class TheAdsScript : public fc::Component {
public:
    // class-wide, with their program-start values
    static inline fc::ClassWide<bool> showInterstitialAdNow{false};   // request: show the loaded interstitial
    static inline fc::ClassWide<bool> bannerShowing{false};   // the banner has had its display request
    static inline fc::ClassWide<int> playingNumber{0};        // battles started in this run
};
