// What the screens ask of the ad manager, and what it tells them. `TheAdsScript` derives from it,
// so `TheAdsScript::showInterstitialAdNow` reads the same; a screen that only asks includes this.
#pragma once
#include "platform/ClassWide.h"

struct AdRequests {
    static inline fc::ClassWide<bool> bannerShowing{false};           // the banner has had its display request
    static inline fc::ClassWide<bool> showInterstitialAdNow{false};   // request: show the loaded interstitial
    static inline fc::ClassWide<bool> showRewardAdNow{false};         // request: show the loaded rewarded video
    static inline fc::ClassWide<bool> loadInterstitialNow{false};     // request: create and load an interstitial
    static inline fc::ClassWide<bool> loadRewardAdNow{false};         // request: load a rewarded video
    static inline fc::ClassWide<bool> reloadBannerAdNow{false};       // request: a new banner view
    static inline fc::ClassWide<int> playingNumber{0};                // battles started in this run
};
