// A reduced twin of the ad manager with its own request flags: a fixed-size banner it never
// loads by itself, interstitials served by the banner's handlers, no retry budget, and a
// rewarded video worth more re-spins. Its start-up loads and interstitial reloads raise the
// main manager's flags, not its own. Nothing else in the game raises its flags.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/AdSdk.h"
#include "platform/ClassWide.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Sequence.h"
#include "platform/Ui.h"

template <typename Manager>
struct AdManagerSteps;

class AdmobScriptNew : public fc::Component {
public:
    fc::Ref<fc::TextLabel> adStatus;   // status line for the short progress words (scene data)
    std::string FakeApp_ID;            // test-mode identifiers
    std::string FakeBanner_AD_ID;
    std::string FakeInterstitial_AD_ID;
    std::string FakeVideo_AD_ID;
    std::string App_ID;   // the identifiers in use
    std::string Banner_AD_ID;
    std::string Interstitial_AD_ID;
    std::string Video_AD_ID;
    std::string adMobAppID;   // production identifiers (scene data)
    std::string adMobBannerID;
    std::string adMobInterID;
    std::string adMobVidID;
    fc::BannerView bannerView;
    fc::Interstitial interstitial;
    fc::AdSdk* rewardBasedVideo = nullptr;   // the SDK's one rewarded video, taken at start-up
    bool commercialStatus = false;           // true: production identifiers; false: test-mode ones
    bool interstitialShowned = false;        // a show request was handled and its reload is pending
    bool bannerIsLoaded = false;
    bool loadRequestActive = false;   // a rewarded-video load is outstanding

    // The ad SDK this manager drives (scene data).
    std::shared_ptr<fc::AdSdk> adSdk;

    // class-wide, with their program-start values
    static inline fc::ClassWide<bool> bannerShowing{false};
    static inline fc::ClassWide<bool> showInterstitialAdNow{false};
    static inline fc::ClassWide<bool> showRewardAdNow{false};
    static inline fc::ClassWide<bool> loadInterstitialNow{false};
    static inline fc::ClassWide<bool> loadRewardAdNow{false};
    static inline fc::ClassWide<bool> reloadBannerAdNow{false};
    static inline fc::ClassWide<int> playingNumber{0};

    AdmobScriptNew();

    void becameActive() override;
    void beforeFirstFrame() override;
    void frameUpdate() override;
    void destroyed() override;

    void ShowBannerAD();
    void RequestInterstitial();
    void ShowInterstitialAd();
    void RequestRewardBasedVideo();
    void ShowVideoRewardAd();

    // banner and interstitial events
    void HandleOnAdLoaded();
    void HandleOnAdFailedToLoad(const std::string& message);
    void HandleOnAdOpened();
    void HandleOnAdClosed();
    void HandleOnAdLeavingApplication();
    // rewarded-video events
    void HandleRewardBasedVideoLoaded();
    void HandleRewardBasedVideoFailedToLoad(const std::string& message);
    void HandleRewardBasedVideoOpened();
    void HandleRewardBasedVideoStarted();
    void HandleRewardBasedVideoRewarded(const fc::AdReward& reward);
    void HandleRewardBasedVideoClosed();
    void HandleRewardBasedVideoLeftApplication();

    // Registers the operations keyed moments call by name (content::registerOperations() calls it).
    static void addOperations();

private:
    friend struct AdManagerSteps<AdmobScriptNew>;   // what both ad managers do alike
    void RequestBanner();
    void setStatus(const char* text);
    fc::Sequence startupLoads();
    fc::Sequence reloadInterstitial();
    fc::Sequence reloadRewardedVideo();

    std::vector<fc::AdListenerId> listeners_;   // every listener still registered with the SDK
    bool sdkReady_ = false;
};
