// What the two ad managers (TheAdsScript and its reduced twin AdmobScriptNew) do alike, written
// once over each manager's own fields and class-wide request flags: choosing the identifiers,
// setting the SDK up before the first frame, taking the frame's requests, the listener sets, and
// leaving the SDK. Where they differ (how a banner is made, which events an interstitial reports
// to, the retry budget, what a video pays) each manager keeps its own code.
#pragma once
#include <charconv>
#include <string>

#include "platform/AdSdk.h"
#include "platform/DeploymentSettings.h"
#include "platform/Log.h"
#include "platform/Request.h"
#include "platform/ScreenCover.h"
#include "platform/World.h"

// A number as the platform writes it by default: the shortest text that reads back the same
// ("10", "2.5").
template <typename T>
std::string adNumberText(T value) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc{} ? std::string(buffer, end) : std::string("?");
}

// A manager names it a friend: the steps use its private helpers as its own members would.
template <typename Manager>
struct AdManagerSteps {
    // A new manager starts with the test-mode identifiers, in use and kept.
    static void useTestIdentifiers(Manager& m) {
        const fc::DeploymentSettings defaults;
        m.FakeApp_ID = m.App_ID = defaults.testAppId;
        m.FakeBanner_AD_ID = m.Banner_AD_ID = defaults.testBannerId;
        m.FakeInterstitial_AD_ID = m.Interstitial_AD_ID = defaults.testInterstitialId;
        m.FakeVideo_AD_ID = m.Video_AD_ID = defaults.testRewardedVideoId;
    }

    // Production identifiers when the manager is commercial, the test-mode ones otherwise.
    static void chooseIdentifiers(Manager& m) {
        m.App_ID = m.commercialStatus ? m.adMobAppID : m.FakeApp_ID;
        m.Banner_AD_ID = m.commercialStatus ? m.adMobBannerID : m.FakeBanner_AD_ID;
        m.Interstitial_AD_ID = m.commercialStatus ? m.adMobInterID : m.FakeInterstitial_AD_ID;
        m.Video_AD_ID = m.commercialStatus ? m.adMobVidID : m.FakeVideo_AD_ID;
    }

    // Sets the SDK up once: its events are run at the start of every frame, on this thread; the
    // first banner is asked for, the start-up loads begin, and the rewarded video reports here.
    // Without an SDK (a content fault) the manager stays idle.
    static void startSdk(Manager& m, const char* className) {
        if (!m.adSdk) {
            m.world().log().contentFault(std::string(className) + " has no ad SDK");
            return;
        }
        m.sdkReady_ = true;
        m.world().addFrameStartHook([sdk = m.adSdk] { sdk->deliverPendingEvents(); });
        // an SDK whose full-screen adverts are drawn in the game's own picture takes the input
        // while one is up, so nothing of the game beneath it reacts
        if (auto cover = std::dynamic_pointer_cast<fc::ScreenCover>(m.adSdk)) m.world().addScreenCover(cover);
        m.setStatus("Phase 1");
        m.adSdk->initialize([] {});
        m.setStatus("Phase 2");
        m.RequestBanner();
        Manager::bannerShowing = false;
        m.startSequence(m.startupLoads());
        m.rewardBasedVideo = m.adSdk.get();
        m.listeners_.push_back(m.rewardBasedVideo->addRewardedVideoListener(rewardedVideoEvents(m)));
    }

    // The frame: a loaded banner is shown, then the load, reload and show requests are taken.
    static void takeRequests(Manager& m) {
        if (!m.sdkReady_) return;
        if (m.bannerIsLoaded && !Manager::bannerShowing) {
            m.ShowBannerAD();
            m.setStatus("TryToLoad");
        }
        if (fc::takeRequest(Manager::loadInterstitialNow)) m.RequestInterstitial();
        if (fc::takeRequest(Manager::loadRewardAdNow) && !m.loadRequestActive) {
            m.RequestRewardBasedVideo();
            m.loadRequestActive = true;
        }
        if (fc::takeRequest(Manager::reloadBannerAdNow)) {
            Manager::bannerShowing = false;
            m.bannerIsLoaded = false;
            m.RequestBanner();
        }
        if (fc::takeRequest(Manager::showInterstitialAdNow)) {
            m.ShowInterstitialAd();
            m.interstitialShowned = true;
        }
        if (fc::takeRequest(Manager::showRewardAdNow)) m.ShowVideoRewardAd();
    }

    // The banner made last is loaded for display.
    static void showBanner(Manager& m) {
        m.setStatus("Phase 3");
        m.adSdk->loadBanner(m.bannerView, fc::AdRequest{});
        Manager::bannerShowing = true;
    }

    // The SDK outlives the manager: it must not call into it any more.
    static void stopListening(Manager& m) {
        if (!m.adSdk) return;
        for (fc::AdListenerId id : m.listeners_) m.adSdk->removeListener(id);
        m.listeners_.clear();
    }

    // A banner's events (and those of an interstitial that reports like a banner).
    static fc::AdEvents bannerEvents(Manager& m) {
        fc::AdEvents events;
        events.loaded = [&m] { m.HandleOnAdLoaded(); };
        events.failedToLoad = [&m](const std::string& message) { m.HandleOnAdFailedToLoad(message); };
        events.opened = [&m] { m.HandleOnAdOpened(); };
        events.closed = [&m] { m.HandleOnAdClosed(); };
        events.leftApplication = [&m] { m.HandleOnAdLeavingApplication(); };
        return events;
    }

    static fc::RewardedVideoEvents rewardedVideoEvents(Manager& m) {
        fc::RewardedVideoEvents events;
        events.loaded = [&m] { m.HandleRewardBasedVideoLoaded(); };
        events.failedToLoad = [&m](const std::string& message) { m.HandleRewardBasedVideoFailedToLoad(message); };
        events.opened = [&m] { m.HandleRewardBasedVideoOpened(); };
        events.started = [&m] { m.HandleRewardBasedVideoStarted(); };
        events.rewarded = [&m](const fc::AdReward& reward) { m.HandleRewardBasedVideoRewarded(reward); };
        events.closed = [&m] { m.HandleRewardBasedVideoClosed(); };
        events.leftApplication = [&m] { m.HandleRewardBasedVideoLeftApplication(); };
        return events;
    }
};
