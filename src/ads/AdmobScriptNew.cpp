/*
 * Turns request flags into ad SDK calls and the SDK's events into game state, using the steps in
 * AdManagerSteps for set-up, the frame's requests and shutdown. Control runs in a loop: a raised
 * flag is taken in the frame update, the SDK later reports to a handler, and some handlers start a
 * timed sequence that raises a flag again. Identifiers must be chosen before the first frame,
 * because set-up there already creates a banner with one. Results reach the rest of the game
 * through SelectionPicks, which TheAdsScript writes too.
 */
#include "ads/AdmobScriptNew.h"

#include "ads/AdManagerSteps.h"
#include "ads/TheAdsScript.h"
#include "platform/Log.h"
#include "platform/Operations.h"
#include "platform/World.h"
#include "signals/SelectionPicks.h"

namespace {
constexpr fc::AdSize kStandardBanner{320, 50};   // the SDK's standard fixed banner
constexpr float kFirstInterstitialLoad = 0.3f;
// Counted from the end of the interstitial's wait, so the rewarded request comes about 0.8 seconds
// after start-up.
constexpr float kFirstRewardedLoad = 0.5f;
constexpr float kInterstitialReloadWait = 0.5f;
constexpr float kRewardedReloadWait = 1.0f;

}   // namespace

AdmobScriptNew::AdmobScriptNew() { AdManagerSteps<AdmobScriptNew>::useTestIdentifiers(*this); }

void AdmobScriptNew::becameActive() { AdManagerSteps<AdmobScriptNew>::chooseIdentifiers(*this); }

// With no SDK assigned this logs a content fault and leaves sdkReady_ false, so later frame
// updates return at once.
void AdmobScriptNew::beforeFirstFrame() { AdManagerSteps<AdmobScriptNew>::startSdk(*this, "AdmobScriptNew"); }

void AdmobScriptNew::frameUpdate() { AdManagerSteps<AdmobScriptNew>::takeRequests(*this); }

// The registered callbacks hold a reference to this manager, so they must be removed before it
// goes away.
void AdmobScriptNew::destroyed() { AdManagerSteps<AdmobScriptNew>::stopListening(*this); }

void AdmobScriptNew::setStatus(const char* text) { adStatus->text = text; }

// The old view is kept; the new one loads nothing until the display step asks it to.
void AdmobScriptNew::RequestBanner() {
    bannerView = adSdk->createBannerView(Banner_AD_ID, kStandardBanner, fc::AdPosition::Bottom);
    // The id is kept so that destroyed() can unregister the callbacks.
    listeners_.push_back(adSdk->addBannerListener(bannerView, AdManagerSteps<AdmobScriptNew>::bannerEvents(*this)));
}

void AdmobScriptNew::ShowBannerAD() { AdManagerSteps<AdmobScriptNew>::showBanner(*this); }

void AdmobScriptNew::RequestInterstitial() {
    interstitial = adSdk->createInterstitial(Interstitial_AD_ID);
    // These are the banner's handlers, so a loaded interstitial also sets bannerIsLoaded, and the
    // next frame update then displays the banner if none is showing.
    listeners_.push_back(
        adSdk->addInterstitialListener(interstitial, AdManagerSteps<AdmobScriptNew>::bannerEvents(*this)));
    adSdk->loadInterstitial(interstitial, fc::AdRequest{});
}

void AdmobScriptNew::ShowInterstitialAd() {
    // Asks the SDK at the moment of showing; if nothing is loaded, the call does nothing.
    if (adSdk->isInterstitialLoaded(interstitial)) adSdk->showInterstitial(interstitial);
}

void AdmobScriptNew::RequestRewardBasedVideo() { adSdk->loadRewardedVideo(fc::AdRequest{}, Video_AD_ID); }

void AdmobScriptNew::ShowVideoRewardAd() {
    if (adSdk->isRewardedVideoLoaded()) adSdk->showRewardedVideo();
}

void AdmobScriptNew::HandleOnAdLoaded() {
    // The frame update waits for this flag before it calls ShowBannerAD.
    bannerIsLoaded = true;
    setStatus("AdLoaded");
}

void AdmobScriptNew::HandleOnAdFailedToLoad(const std::string& /*message*/) { setStatus("Ad Failed To Load"); }

void AdmobScriptNew::HandleOnAdOpened() { world().log().write("HandleAdOpened event received"); }

void AdmobScriptNew::HandleOnAdClosed() {
    world().log().write("HandleAdClosed event received");
    startSequence(reloadInterstitial());
}

void AdmobScriptNew::HandleOnAdLeavingApplication() {
    world().log().write("HandleAdLeavingApplication event received");
}

void AdmobScriptNew::HandleRewardBasedVideoLoaded() {
    world().log().write("HandleRewardBasedVideoLoaded event received");
    SelectionPicks::rewardedAdStatus = 1;
}

void AdmobScriptNew::HandleRewardBasedVideoFailedToLoad(const std::string& message) {
    world().log().write("HandleRewardBasedVideoFailedToLoad event received with message: " + message);
    SelectionPicks::rewardedAdStatus = 0;
    // While this is set, the frame update takes a rewarded load request without acting on it, so a
    // failed load must clear it or no later request would load.
    loadRequestActive = false;
}

void AdmobScriptNew::HandleRewardBasedVideoOpened() {
    world().log().write("HandleRewardBasedVideoOpened event received");
}

void AdmobScriptNew::HandleRewardBasedVideoStarted() {
    world().log().write("HandleRewardBasedVideoStarted event received");
}

// The network's amount is only logged; the payment is fixed. With restartSpin at 2, one reward
// makes it 10.
void AdmobScriptNew::HandleRewardBasedVideoRewarded(const fc::AdReward& reward) {
    world().log().write("HandleRewardBasedVideoRewarded event received for " + adNumberText(reward.amount) + " " +
                        reward.type);
    SelectionPicks::commercialWatched += 1;
    SelectionPicks::rewardedAdStatus = 0;
    SelectionPicks::restartSpin += 8;
    startSequence(reloadRewardedVideo());
}

void AdmobScriptNew::HandleRewardBasedVideoClosed() {
    world().log().write("HandleRewardBasedVideoClosed event received");
}

void AdmobScriptNew::HandleRewardBasedVideoLeftApplication() {
    world().log().write("HandleRewardBasedVideoLeftApplication event received");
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
    // Taking the flag clears it, so one handled show leads to one reload, and closing a banner
    // with no show pending asks for nothing.
    if (fc::takeRequest(interstitialShowned)) TheAdsScript::loadInterstitialNow = true;
}

fc::Sequence AdmobScriptNew::reloadRewardedVideo() {
    // Cleared before the flag is raised below; otherwise the frame update would use up that
    // request without loading.
    loadRequestActive = false;
    co_await fc::waitSeconds(kRewardedReloadWait);
    loadRewardAdNow = true;
}

void AdmobScriptNew::addOperations() {
    fc::addOperations<AdmobScriptNew>({
        {"ShowBannerAD", &AdmobScriptNew::ShowBannerAD},
        {"RequestInterstitial", &AdmobScriptNew::RequestInterstitial},
        {"ShowInterstitialAd", &AdmobScriptNew::ShowInterstitialAd},
        {"RequestRewardBasedVideo", &AdmobScriptNew::RequestRewardBasedVideo},
        {"ShowVideoRewardAd", &AdmobScriptNew::ShowVideoRewardAd},
    });
}
