/*
 * Runs the adverts as a cycle of flags, SDK calls and events. The frame update takes raised flags
 * through AdManagerSteps, the SDK's events update the readiness fields here, and timed sequences
 * raise the load flags again after an advert. Banner, interstitial and rewarded video draw on one
 * retry budget, reloadRetry, so failures of one kind shorten the retries of the others. Rewards
 * and video availability go out through SelectionPicks, where IfAdsLoaded reads the status.
 */
#include "ads/TheAdsScript.h"

#include "ads/AdManagerSteps.h"
#include "platform/Log.h"
#include "platform/Operations.h"
#include "platform/World.h"
#include "signals/SelectionPicks.h"

namespace {
constexpr const char* kTestDevice = "SIMULATOR";
constexpr float kFirstInterstitialLoad = 0.3f;   // seconds after start-up
constexpr float kFirstRewardedLoad = 0.5f;       // seconds after the interstitial's
constexpr float kInterstitialReloadWait = 0.5f;
constexpr float kRewardedReloadWait = 1.0f;

}   // namespace

TheAdsScript::TheAdsScript() { AdManagerSteps<TheAdsScript>::useTestIdentifiers(*this); }

void TheAdsScript::becameActive() {
    AdManagerSteps<TheAdsScript>::chooseIdentifiers(*this);
    // The count towards the interstitial bonus starts afresh on each activation.
    numberOfAds = 0;
}

void TheAdsScript::beforeFirstFrame() { AdManagerSteps<TheAdsScript>::startSdk(*this, "TheAdsScript"); }

void TheAdsScript::frameUpdate() { AdManagerSteps<TheAdsScript>::takeRequests(*this); }

void TheAdsScript::destroyed() { AdManagerSteps<TheAdsScript>::stopListening(*this); }

void TheAdsScript::setStatus(const char* text) { adStatus->text = text; }

void TheAdsScript::RequestBanner() {
    // A repeated request replaces the old banner; the handle is cleared so that it never refers to
    // a destroyed view.
    if (bannerView) {
        adSdk->destroyBannerView(bannerView);   // its listeners go with it
        bannerView = {};
    }
    const int width = world().screenWidth();
    // A square screen counts as landscape: 1080 by 1080 is landscape, 1080 by 1920 portrait.
    const auto orientation =
        width >= world().screenHeight() ? fc::AdOrientation::Landscape : fc::AdOrientation::Portrait;
    const fc::AdSize size = adSdk->adaptiveBannerSize(width, orientation);
    bannerView = adSdk->createBannerView(Banner_AD_ID, size, fc::AdPosition::Bottom);

    listeners_.push_back(adSdk->addBannerListener(bannerView, AdManagerSteps<TheAdsScript>::bannerEvents(*this)));

    // Unlike the twin, this loads at once. The loaded event sets bannerIsLoaded, which leads the
    // frame update to ShowBannerAD.
    adSdk->loadBanner(bannerView, fc::AdRequest{kTestDevice});
}

// Loads the current view again and sets bannerShowing, which keeps the frame update from repeating
// the call when that second load reports back.
void TheAdsScript::ShowBannerAD() { AdManagerSteps<TheAdsScript>::showBanner(*this); }

void TheAdsScript::RequestInterstitial() {
    // The previous interstitial is dropped, not destroyed.
    interstitial = adSdk->createInterstitial(Interstitial_AD_ID);
    // Loading, failure and opening get handlers of their own, so an interstitial's load sets
    // interstitialReady and leaves bannerIsLoaded alone.
    fc::AdEvents events;
    events.loaded = [this] { HandleOnIntertitialAdLoaded(); };
    events.failedToLoad = [this](const std::string& m) { HandleOnInterstitialFailedToLoad(m); };
    events.opened = [this] { HandleOnInterstitialAdOpened(); };
    events.closed = [this] { HandleOnAdClosed(); };
    events.leftApplication = [this] { HandleOnAdLeavingApplication(); };
    listeners_.push_back(adSdk->addInterstitialListener(interstitial, std::move(events)));
    adSdk->loadInterstitial(interstitial, fc::AdRequest{});
}

void TheAdsScript::ShowInterstitialAd() {
    // Relies on the flag kept by the loaded and opened handlers, not on a question to the SDK.
    if (interstitialReady) adSdk->showInterstitial(interstitial);
}

void TheAdsScript::RequestRewardBasedVideo() { adSdk->loadRewardedVideo(fc::AdRequest{}, Video_AD_ID); }

void TheAdsScript::ShowVideoRewardAd() {
    if (!adSdk->isRewardedVideoLoaded()) return;
    adSdk->showRewardedVideo();
    // Set only once a video has really been handed to the SDK to show; the reward handler pays
    // nothing without it.
    rewardOwed_ = true;
}

// --- banner ---

void TheAdsScript::HandleOnAdLoaded() {
    bannerIsLoaded = true;
    setStatus("AdLoaded");
    world().log().write("HandleAdLoaded event received");
    world().log().write("Ad Height: " + adNumberText(adSdk->bannerHeightInPixels(bannerView)) +
                        ", width: " + adNumberText(adSdk->bannerWidthInPixels(bannerView)));
}

void TheAdsScript::HandleOnAdFailedToLoad(const std::string& /*message*/) {
    // The budget is lowered before it is tested: starting from 8, failures one to seven each lead
    // to a new request and the eighth does not. Nothing in this class adds to it again.
    reloadRetry -= 1;
    if (reloadRetry > 0) {
        RequestBanner();
        // Lets the frame update display the replacement banner.
        bannerShowing = false;
    }
}

void TheAdsScript::HandleOnAdOpened() { world().log().write("HandleAdOpened event received"); }

void TheAdsScript::HandleOnAdClosed() { startSequence(reloadInterstitial()); }

void TheAdsScript::HandleOnAdLeavingApplication() { world().log().write("HandleAdLeavingApplication event received"); }

// --- interstitial ---

void TheAdsScript::HandleOnIntertitialAdLoaded() {
    setStatus("AdLoaded");
    interstitialReady = true;
}

void TheAdsScript::HandleOnInterstitialFailedToLoad(const std::string& /*message*/) {
    reloadRetry -= 1;
    // Goes through the flag, so the new request is made by the frame update and not inside the
    // SDK's callback.
    if (reloadRetry > 0) loadInterstitialNow = true;
}

void TheAdsScript::HandleOnInterstitialAdOpened() {
    interstitialReady = false;
    numberOfAds += 1;
    // Every fourth opened interstitial earns one re-spin: counts 1, 2 and 3 pay nothing, 4 pays
    // and returns the count to 0.
    if (numberOfAds > 3) {
        SelectionPicks::restartSpin += 1;
        numberOfAds = 0;
    }
    startSequence(reloadInterstitial());
}

// --- rewarded video ---

void TheAdsScript::HandleRewardBasedVideoLoaded() { SelectionPicks::rewardedAdStatus = 1; }

void TheAdsScript::HandleRewardBasedVideoFailedToLoad(const std::string& message) {
    // A failed video spends budget but starts no retry itself; clearing loadRequestActive below
    // lets the next raised request load.
    reloadRetry -= 1;
    world().log().write("HandleRewardBasedVideoFailedToLoad event received with message: " + message);
    SelectionPicks::rewardedAdStatus = 0;
    loadRequestActive = false;
}

void TheAdsScript::HandleRewardBasedVideoOpened() {
    world().log().write("HandleRewardBasedVideoOpened event received");
}

void TheAdsScript::HandleRewardBasedVideoStarted() {
    world().log().write("HandleRewardBasedVideoStarted event received");
}

void TheAdsScript::HandleRewardBasedVideoRewarded(const fc::AdReward& reward) {
    // One watched video pays once, however often the network says so.
    if (!rewardOwed_) {
        world().log().write(
            "ad network: a reward for a rewarded video that has already paid or was never shown here; ignored");
        return;
    }
    // Cleared before paying, so a second reward event for the same video stops at the check above.
    rewardOwed_ = false;
    world().log().write("HandleRewardBasedVideoRewarded event received for " + adNumberText(reward.amount) + " " +
                        reward.type);
    SelectionPicks::commercialWatched += 1;
    // A watched video also restarts the interstitial count: at 3, the next interstitial would have
    // paid, but now four more are needed.
    numberOfAds = 0;
    SelectionPicks::rewardedAdStatus = 0;
    constexpr int kRespinsPerVideo = 5;
    // Fixed, whatever amount the network reports: with restartSpin at 2, one video makes it 7.
    SelectionPicks::restartSpin += kRespinsPerVideo;
    startSequence(reloadRewardedVideo());
}

void TheAdsScript::HandleRewardBasedVideoClosed() {
    world().log().write("HandleRewardBasedVideoClosed event received");
}

void TheAdsScript::HandleRewardBasedVideoLeftApplication() {
    world().log().write("HandleRewardBasedVideoLeftApplication event received");
}

// --- sequences ---

fc::Sequence TheAdsScript::startupLoads() {
    // The waits run one after the other: the interstitial is requested after about 0.3 seconds,
    // the rewarded video after about 0.8.
    co_await fc::waitSeconds(kFirstInterstitialLoad);
    loadInterstitialNow = true;
    co_await fc::waitSeconds(kFirstRewardedLoad);
    loadRewardAdNow = true;
}

// Started by an opened interstitial and by every closed banner or interstitial: an opened one
// starts it twice, and the first run to end consumes the pending show, so one show asks for
// one new interstitial.
fc::Sequence TheAdsScript::reloadInterstitial() {
    co_await fc::waitSeconds(kInterstitialReloadWait);
    if (fc::takeRequest(interstitialShowned)) {
        // The pending show is already used up here, so with the budget spent it is dropped and no
        // reload follows.
        if (reloadRetry > 0) loadInterstitialNow = true;
    }
}

fc::Sequence TheAdsScript::reloadRewardedVideo() {
    // Comes before the budget check, so that even with no automatic reload left, a request raised
    // elsewhere can still load a video.
    loadRequestActive = false;
    if (reloadRetry <= 0) co_return;
    co_await fc::waitSeconds(kRewardedReloadWait);
    loadRewardAdNow = true;
}

void TheAdsScript::addOperations() {
    // The strings are the names callers use, so renaming a method must leave its string unchanged.
    // Calls made this way reach the method directly, without passing through the request flags.
    fc::addOperations<TheAdsScript>({
        {"ShowBannerAD", &TheAdsScript::ShowBannerAD},
        {"RequestInterstitial", &TheAdsScript::RequestInterstitial},
        {"ShowInterstitialAd", &TheAdsScript::ShowInterstitialAd},
        {"RequestRewardBasedVideo", &TheAdsScript::RequestRewardBasedVideo},
        {"ShowVideoRewardAd", &TheAdsScript::ShowVideoRewardAd},
    });
}
