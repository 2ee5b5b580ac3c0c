// The ad manager: a bottom banner, full-screen interstitials and the shared rewarded video.
// It sets the ad SDK up once before its first frame, loads one advert of each kind shortly after
// start-up, shows interstitials and rewarded videos when other components raise its request
// flags, reloads after each advert, and turns a watched rewarded video into re-spins. An advert
// that is not loaded when asked for is simply not shown; the game never waits for one.
//
// The SDK's events reach the handlers below only on the main thread, at the start of a frame
// (deliverPendingEvents, hooked into the frame loop where the SDK is initialised).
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
#include "signals/AdRequests.h"

template <typename Manager>
struct AdManagerSteps;

class TheAdsScript : public fc::Component, public AdRequests {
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
    fc::BannerView bannerView;               // the current banner; replaced by each banner request
    fc::Interstitial interstitial;           // the current interstitial; replaced by each request
    fc::AdSdk* rewardBasedVideo = nullptr;   // the SDK's one rewarded video, taken at start-up
    bool commercialStatus = false;           // true: production identifiers; false: test-mode ones
    int numberOfAds = 0;                     // interstitials opened since the last reset
    bool interstitialShowned = false;        // a show request was handled and its reload is pending
    bool bannerIsLoaded = false;
    bool loadRequestActive = false;   // a rewarded-video load is outstanding
    bool interstitialReady = false;   // the current interstitial has loaded and not been opened
    int reloadRetry = 8;              // budget for retries and reloads, less one per failed load

    // The ad SDK this manager drives (scene data; shared with the frame hook that delivers its
    // events).
    std::shared_ptr<fc::AdSdk> adSdk;

    // its class-wide requests and counts: AdRequests

    TheAdsScript();

    void becameActive() override;
    void beforeFirstFrame() override;
    void frameUpdate() override;
    void destroyed() override;

    void ShowBannerAD();
    void RequestInterstitial();
    void ShowInterstitialAd();
    void RequestRewardBasedVideo();
    void ShowVideoRewardAd();

    // banner events (the closed and leaving-application handlers serve interstitials too)
    void HandleOnAdLoaded();
    void HandleOnAdFailedToLoad(const std::string& message);
    void HandleOnAdOpened();
    void HandleOnAdClosed();
    void HandleOnAdLeavingApplication();
    // interstitial events
    void HandleOnIntertitialAdLoaded();
    void HandleOnInterstitialFailedToLoad(const std::string& message);
    void HandleOnInterstitialAdOpened();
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
    friend struct AdManagerSteps<TheAdsScript>;   // what both ad managers do alike
    void RequestBanner();
    void setStatus(const char* text);
    fc::Sequence startupLoads();
    fc::Sequence reloadInterstitial();
    fc::Sequence reloadRewardedVideo();

    std::vector<fc::AdListenerId> listeners_;   // every listener still registered with the SDK
    bool sdkReady_ = false;                     // start-up found an SDK and set it up
    bool rewardOwed_ = false;                   // a video this manager showed has not paid yet
};
