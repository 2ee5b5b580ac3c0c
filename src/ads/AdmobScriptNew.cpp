#include "ads/AdmobScriptNew.h"

#include <charconv>

#include "ads/TheAdsScript.h"
#include "platform/DeploymentSettings.h"
#include "platform/Log.h"
#include "platform/Operations.h"
#include "platform/World.h"
#include "selection/CharSpaceScript.h"

static const fc::OperationTable<AdmobScriptNew> kOperations{
    {"ShowBannerAD", &AdmobScriptNew::ShowBannerAD},
    {"RequestInterstitial", &AdmobScriptNew::RequestInterstitial},
    {"ShowInterstitialAd", &AdmobScriptNew::ShowInterstitialAd},
    {"RequestRewardBasedVideo", &AdmobScriptNew::RequestRewardBasedVideo},
    {"ShowVideoRewardAd", &AdmobScriptNew::ShowVideoRewardAd},
};

namespace {

constexpr fc::AdSize kStandardBanner{320, 50};   // the SDK's standard fixed banner
constexpr float kFirstInterstitialLoad = 0.3f;
constexpr float kFirstRewardedLoad = 0.5f;
constexpr float kInterstitialReloadWait = 0.5f;
constexpr float kRewardedReloadWait = 1.0f;

std::string numberText(double value) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc{} ? std::string(buffer, end) : std::string("?");
}

}  // namespace

AdmobScriptNew::AdmobScriptNew() {
    const fc::DeploymentSettings defaults;
    FakeApp_ID = App_ID = defaults.testAppId;
    FakeBanner_AD_ID = Banner_AD_ID = defaults.testBannerId;
    FakeInterstitial_AD_ID = Interstitial_AD_ID = defaults.testInterstitialId;
    FakeVideo_AD_ID = Video_AD_ID = defaults.testRewardedVideoId;
}

void AdmobScriptNew::becameActive() {
    App_ID = commercialStatus ? adMobAppID : FakeApp_ID;
    Banner_AD_ID = commercialStatus ? adMobBannerID : FakeBanner_AD_ID;
    Interstitial_AD_ID = commercialStatus ? adMobInterID : FakeInterstitial_AD_ID;
    Video_AD_ID = commercialStatus ? adMobVidID : FakeVideo_AD_ID;
}

void AdmobScriptNew::beforeFirstFrame() {
    if (!adSdk) {
        fc::contentFault("AdmobScriptNew has no ad SDK");
        return;
    }
    sdkReady_ = true;
    world().addFrameStartHook([sdk = adSdk] { sdk->deliverPendingEvents(); });

    setStatus("Phase 1");
    adSdk->initialize([] {});
    setStatus("Phase 2");
    RequestBanner();
    bannerShowing = false;
    startSequence(startupLoads());

    rewardBasedVideo = adSdk.get();
    fc::RewardedVideoEvents events;
    events.loaded = [this] { HandleRewardBasedVideoLoaded(); };
    events.failedToLoad = [this](const std::string& m) { HandleRewardBasedVideoFailedToLoad(m); };
    events.opened = [this] { HandleRewardBasedVideoOpened(); };
    events.started = [this] { HandleRewardBasedVideoStarted(); };
    events.rewarded = [this](const fc::AdReward& r) { HandleRewardBasedVideoRewarded(r); };
    events.closed = [this] { HandleRewardBasedVideoClosed(); };
    events.leftApplication = [this] { HandleRewardBasedVideoLeftApplication(); };
    listeners_.push_back(rewardBasedVideo->addRewardedVideoListener(std::move(events)));
}

void AdmobScriptNew::frameUpdate() {
    if (!sdkReady_) return;
    if (bannerIsLoaded && !bannerShowing) {
        ShowBannerAD();
        setStatus("TryToLoad");
    }
    if (fc::takeRequest(loadInterstitialNow)) RequestInterstitial();
    if (fc::takeRequest(loadRewardAdNow)) {
        if (!loadRequestActive) {
            RequestRewardBasedVideo();
            loadRequestActive = true;
        }
    }
    if (fc::takeRequest(reloadBannerAdNow)) {
        bannerShowing = false;
        bannerIsLoaded = false;
        RequestBanner();
    }
    if (fc::takeRequest(showInterstitialAdNow)) {
        ShowInterstitialAd();
        interstitialShowned = true;
    }
    if (fc::takeRequest(showRewardAdNow)) ShowVideoRewardAd();
}

void AdmobScriptNew::destroyed() {
    if (!adSdk) return;
    for (fc::AdListenerId id : listeners_) adSdk->removeListener(id);
    listeners_.clear();
}

void AdmobScriptNew::setStatus(const char* text) { adStatus->text = text; }

fc::AdEvents AdmobScriptNew::bannerEvents() {
    fc::AdEvents events;
    events.loaded = [this] { HandleOnAdLoaded(); };
    events.failedToLoad = [this](const std::string& m) { HandleOnAdFailedToLoad(m); };
    events.opened = [this] { HandleOnAdOpened(); };
    events.closed = [this] { HandleOnAdClosed(); };
    events.leftApplication = [this] { HandleOnAdLeavingApplication(); };
    return events;
}

// The old view is kept; the new one loads nothing until the display step asks it to.
void AdmobScriptNew::RequestBanner() {
    bannerView = adSdk->createBannerView(Banner_AD_ID, kStandardBanner, fc::AdPosition::Bottom);
    listeners_.push_back(adSdk->addBannerListener(bannerView, bannerEvents()));
}

void AdmobScriptNew::ShowBannerAD() {
    setStatus("Phase 3");
    adSdk->loadBanner(bannerView, fc::AdRequest{});
    bannerShowing = true;
}

void AdmobScriptNew::RequestInterstitial() {
    interstitial = adSdk->createInterstitial(Interstitial_AD_ID);
    listeners_.push_back(adSdk->addInterstitialListener(interstitial, bannerEvents()));
    adSdk->loadInterstitial(interstitial, fc::AdRequest{});
}

void AdmobScriptNew::ShowInterstitialAd() {
    if (adSdk->isInterstitialLoaded(interstitial)) adSdk->showInterstitial(interstitial);
}

void AdmobScriptNew::RequestRewardBasedVideo() { adSdk->loadRewardedVideo(fc::AdRequest{}, Video_AD_ID); }

void AdmobScriptNew::ShowVideoRewardAd() {
    if (adSdk->isRewardedVideoLoaded()) adSdk->showRewardedVideo();
}

void AdmobScriptNew::HandleOnAdLoaded() {
    bannerIsLoaded = true;
    setStatus("AdLoaded");
}

void AdmobScriptNew::HandleOnAdFailedToLoad(const std::string& /*message*/) { setStatus("Ad Failed To Load"); }

void AdmobScriptNew::HandleOnAdOpened() { fc::log("HandleAdOpened event received"); }

void AdmobScriptNew::HandleOnAdClosed() {
    fc::log("HandleAdClosed event received");
    startSequence(reloadInterstitial());
}

void AdmobScriptNew::HandleOnAdLeavingApplication() { fc::log("HandleAdLeavingApplication event received"); }

void AdmobScriptNew::HandleRewardBasedVideoLoaded() {
    fc::log("HandleRewardBasedVideoLoaded event received");
    CharSpaceScript::rewardedAdStatus = 1;
}

void AdmobScriptNew::HandleRewardBasedVideoFailedToLoad(const std::string& message) {
    fc::log("HandleRewardBasedVideoFailedToLoad event received with message: " + message);
    CharSpaceScript::rewardedAdStatus = 0;
    loadRequestActive = false;
}

void AdmobScriptNew::HandleRewardBasedVideoOpened() { fc::log("HandleRewardBasedVideoOpened event received"); }

void AdmobScriptNew::HandleRewardBasedVideoStarted() { fc::log("HandleRewardBasedVideoStarted event received"); }

void AdmobScriptNew::HandleRewardBasedVideoRewarded(const fc::AdReward& reward) {
    fc::log("HandleRewardBasedVideoRewarded event received for " + numberText(reward.amount) + " " + reward.type);
    CharSpaceScript::commercialWatched += 1;
    CharSpaceScript::rewardedAdStatus = 0;
    CharSpaceScript::restartSpin += 8;
    startSequence(reloadRewardedVideo());
}

void AdmobScriptNew::HandleRewardBasedVideoClosed() { fc::log("HandleRewardBasedVideoClosed event received"); }

void AdmobScriptNew::HandleRewardBasedVideoLeftApplication() {
    fc::log("HandleRewardBasedVideoLeftApplication event received");
}

// The start-up loads and the interstitial reload raise the main manager's flags.
fc::Sequence AdmobScriptNew::startupLoads() {
    co_await fc::waitSeconds(kFirstInterstitialLoad);
    TheAdsScript::loadInterstitialNow = true;
    co_await fc::waitSeconds(kFirstRewardedLoad);
    TheAdsScript::loadRewardAdNow = true;
}

fc::Sequence AdmobScriptNew::reloadInterstitial() {
    co_await fc::waitSeconds(kInterstitialReloadWait);
    if (fc::takeRequest(interstitialShowned)) TheAdsScript::loadInterstitialNow = true;
}

fc::Sequence AdmobScriptNew::reloadRewardedVideo() {
    loadRequestActive = false;
    co_await fc::waitSeconds(kRewardedReloadWait);
    loadRewardAdNow = true;
}
