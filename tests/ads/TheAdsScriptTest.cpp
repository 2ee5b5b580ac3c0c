// The ad manager against the built-in ad network: start-up, loads that fill or fail, the retry
// budget, shows only of loaded adverts, the rewards, and events that arrive only inside a frame.
#include <thread>

#include "AdsFixture.h"
#include "battle/PlayerTurnScript.h"
#include "content/BattleStart.h"
#include "content/Scene.h"
#include "platform/Log.h"

namespace adstest {

// The fixture has the same name as the component it tests, so code in this namespace must write
// ::TheAdsScript to reach the component's class-wide fields.
class TheAdsScript : public AdsWorld {
protected:
    // The authored scene instead of the small world: its manager and network.
    void buildAuthoredScene() {
        content::buildScene(*world);
        world->begin();
        ads = world->find("AdManager")->getComponent<::TheAdsScript>();
        // The test shares the network the manager already holds, so stats() counts the manager's
        // own calls.
        network = std::dynamic_pointer_cast<fc::SimulatedAdNetwork>(ads->adSdk);
        ASSERT_TRUE(network);
    }
    void tapAndStep(std::string_view name) {
        world->input().queueTap(world->find(name)->getComponent<fc::Widget>()->screenCentre());
        frames(1);
    }
};

// Steps through start-up a few frames at a time. The manager's schedule is checked by bracketing:
// a count is still unchanged at one step and has risen by the next.
TEST_F(TheAdsScript, StartUpSetsTheSdkUpAndLoadsEachKindOnItsSchedule) {
    build();
    frames(1);
    EXPECT_EQ(stats().initializeCalls, 1);
    EXPECT_EQ(stats().bannerLoads, 1);
    EXPECT_EQ(stats().lastBannerTestDevice, "SIMULATOR");
    EXPECT_EQ(status->text, "Phase 2");

    // the banner's loaded event comes in the next frame; its display load follows with a plain request
    frames(1);
    EXPECT_TRUE(ads->bannerIsLoaded);
    EXPECT_TRUE(world->log().hasLine("HandleAdLoaded event received"));
    EXPECT_TRUE(world->log().hasLine("Ad Height: 80, width: 1280"));
    // The first load came from the start-up request with the test device, the second from the
    // display load that the loaded event set off.
    EXPECT_EQ(stats().bannerLoads, 2);
    EXPECT_EQ(stats().lastBannerTestDevice, "");
    EXPECT_TRUE(::TheAdsScript::bannerShowing);
    EXPECT_EQ(status->text, "TryToLoad");

    // With the two frames before, this makes eight frames, and the next step makes thirteen, so
    // the interstitial must be created somewhere in between.
    frames(6);   // 0.27 s
    EXPECT_EQ(stats().interstitialsCreated, 0);
    frames(5);   // 0.43 s
    EXPECT_EQ(stats().interstitialsCreated, 1);
    EXPECT_EQ(stats().interstitialLoads, 1);
    frames(1);
    EXPECT_TRUE(ads->interstitialReady);
    EXPECT_EQ(status->text, "AdLoaded");

    frames(9);   // 0.73 s
    EXPECT_EQ(stats().rewardedVideoLoads, 0);
    frames(6);   // 0.93 s
    EXPECT_EQ(stats().rewardedVideoLoads, 1);
    EXPECT_TRUE(ads->loadRequestActive);
    until([] { return CharSpaceScript::rewardedAdStatus == 1; }, 2);
    EXPECT_EQ(stats().bannerLoads, 2) << "the banner is loaded once more only at a battle start";
    expectNoContentFaults();
}

// Checks that the manager picks its identifiers when the world begins, once for each value of
// commercialStatus.
TEST_F(TheAdsScript, IdentifiersInUseFollowTheCommercialSwitch) {
    for (bool commercial : {false, true}) {
        SCOPED_TRACE(commercial ? "production" : "test mode");
        // The old world is destroyed before the next is built. Assigning the new one directly
        // would construct it while the old one was still alive.
        world.reset();
        world = std::make_unique<fc::World>();
        // The world is not begun yet, so that the fields set below are in place when the manager
        // starts.
        build({}, false);
        ads->FakeBanner_AD_ID = "test-banner";
        ads->FakeVideo_AD_ID = "test-video";
        ads->adMobBannerID = "live-banner";
        ads->adMobVidID = "live-video";
        ads->commercialStatus = commercial;
        // A count other than zero is planted here so that the reset at start can be seen.
        ads->numberOfAds = 2;
        world->begin();
        EXPECT_EQ(ads->Banner_AD_ID, commercial ? "live-banner" : "test-banner");
        EXPECT_EQ(ads->Video_AD_ID, commercial ? "live-video" : "test-video");
        EXPECT_EQ(ads->numberOfAds, 0);
    }
}

// The manager writes a log line from its banner handler, and the log's callback records the thread
// it runs on. That shows both when the event is handled and on which thread.
TEST_F(TheAdsScript, EventsRunOnlyOnTheMainThreadInsideAFrame) {
    std::thread::id handlerThread;
    bool heard = false;
    fc::Services services;
    services.log = std::make_shared<fc::Log>([&](std::string_view line) {
        if (line != "HandleAdLoaded event received") return;
        heard = true;
        handlerThread = std::this_thread::get_id();
    });
    // SetUp has already made a world with default services, so it is replaced by one that writes
    // to this test's log.
    world.reset();
    world = std::make_unique<fc::World>(fc::WorldSettings{}, services);
    build();
    frames(1);
    network->waitUntilIdle();   // the answer is there, but nobody has heard it yet
    EXPECT_FALSE(ads->bannerIsLoaded);
    EXPECT_FALSE(heard);
    frames(1);
    EXPECT_TRUE(ads->bannerIsLoaded);
    EXPECT_TRUE(heard);
    EXPECT_EQ(handlerThread, std::this_thread::get_id());
}

// Covers a show request made too early and then one made in time. The long load delay opens the
// window for the first, and the default behaviour set later keeps the reload short.
TEST_F(TheAdsScript, InterstitialShowsOnlyWhenLoadedAndOneShowAsksForOneReload) {
    fc::AdNetworkBehaviour slow;
    slow.loadDelayFrames = 60;
    slow.showFrames = 5;
    build(slow);
    // The start-up test has the interstitial created by frame 13. With 60 frames of delay, its
    // answer is still far off when the request is made in frame 21.
    frames(20);   // the first interstitial is on its way, not loaded
    ASSERT_EQ(stats().interstitialsCreated, 1);
    ::TheAdsScript::showInterstitialAdNow = true;
    frames(1);
    EXPECT_FALSE(::TheAdsScript::showInterstitialAdNow);
    EXPECT_EQ(stats().interstitialShows, 0);
    // Both counts stay at zero because the manager drops the request itself and does not pass an
    // unready show on to the network.
    EXPECT_EQ(stats().ignoredShows, 0);
    EXPECT_TRUE(ads->interstitialShowned);

    until([&] { return ads->interstitialReady; });
    network->setBehaviour({});
    // the pending request is not kept: a later show request is what opens the advert
    frames(30);
    EXPECT_EQ(stats().interstitialShows, 0);
    ::TheAdsScript::showInterstitialAdNow = true;
    frames(1);
    EXPECT_EQ(stats().interstitialShows, 1);
    frames(60);   // opened and closed: two reload runs, one new interstitial
    EXPECT_EQ(stats().interstitialsCreated, 2);
    EXPECT_FALSE(ads->interstitialShowned);
    EXPECT_TRUE(ads->interstitialReady);
}

// Each row watches four interstitials in a fresh world, with or without a rewarded video in
// between, and compares the spins gained and the count left over.
TEST_F(TheAdsScript, EveryFourthInterstitialOpenedGrantsOneSpinUnlessARewardResetsTheCount) {
    struct Row {
        const char* name;
        int rewardAfter;   // a rewarded video watched after this many interstitials; 0: none
        int spinsGained;
        int adsCounted;
    };
    // In the first row the fourth interstitial gives one spin and returns the count to 0. In the
    // second, the reward after two gives five spins and clears the count, so the last two bring it
    // to 2 and no further spin is due.
    const Row rows[] = {{"four interstitials", 0, 1, 0}, {"reward after the second", 2, 5, 2}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        world.reset();
        world = std::make_unique<fc::World>();
        build();
        untilEverythingLoaded();
        // The gain is measured against this value, so the test does not depend on how many spins a
        // run starts with.
        const int spins = CharSpaceScript::restartSpin;
        for (int i = 1; i <= 4; ++i) {
            watchInterstitial();
            if (i == row.rewardAfter) {
                ::TheAdsScript::showRewardAdNow = true;
                until([] { return CharSpaceScript::commercialWatched == 1; });
            }
        }
        EXPECT_EQ(CharSpaceScript::restartSpin - spins, row.spinsGained);
        EXPECT_EQ(ads->numberOfAds, row.adsCounted);
    }
}

// Follows one rewarded video through its whole cycle: ready, shown, rewarded, used up, then loaded
// again after a pause. The buttons are checked at each turn because they follow rewardedAdStatus.
TEST_F(TheAdsScript, WatchedRewardedVideoGrantsSpinsAndIsReloaded) {
    fc::AdNetworkBehaviour n;
    n.showFrames = 3;
    build(n);
    untilEverythingLoaded();
    // One more frame lets the button watch see the new status, whichever of the two components
    // updates first.
    frames(1);
    EXPECT_TRUE(buttons->activeSelf());
    const int spins = CharSpaceScript::restartSpin;

    ::TheAdsScript::showRewardAdNow = true;
    until([] { return CharSpaceScript::commercialWatched == 1; });
    EXPECT_EQ(CharSpaceScript::restartSpin, spins + 5);
    EXPECT_EQ(CharSpaceScript::rewardedAdStatus, 0);
    EXPECT_FALSE(ads->loadRequestActive);
    EXPECT_TRUE(world->log().hasLine("HandleRewardBasedVideoRewarded event received for 10 coins"));
    frames(1);
    EXPECT_FALSE(buttons->activeSelf()) << "the used video's buttons hide at once";

    frames(25);   // 0.9 s: not reloaded yet
    EXPECT_EQ(stats().rewardedVideoLoads, 1);
    // With the 26 frames already run since the reward, the reload has to come by frame 36, about
    // 1.2 s after it.
    until([&] { return stats().rewardedVideoLoads == 2; }, 10);
    until([] { return CharSpaceScript::rewardedAdStatus == 1; }, 3);
    frames(1);
    EXPECT_TRUE(buttons->activeSelf());
    // The reload leaves the watched mark as it was; a new video becoming ready does not clear it.
    EXPECT_EQ(CharSpaceScript::commercialWatched, 1);
    expectNoContentFaults();
}

// The network closes the video before its reward is due, so the closed event arrives without a
// rewarded one.
TEST_F(TheAdsScript, RewardedVideoClosedEarlyGivesNoReward) {
    fc::AdNetworkBehaviour n;
    n.showFrames = 3;
    n.closeRewardedEarly = true;
    build(n);
    untilEverythingLoaded();
    const int spins = CharSpaceScript::restartSpin;
    ::TheAdsScript::showRewardAdNow = true;
    until([&] { return world->log().hasLine("HandleRewardBasedVideoClosed event received"); });
    // Two more seconds pass so that a reward arriving after the close would still be caught.
    frames(60);
    EXPECT_EQ(stats().rewardedVideoShows, 1);
    EXPECT_EQ(CharSpaceScript::commercialWatched, 0);
    EXPECT_EQ(CharSpaceScript::restartSpin, spins);
    EXPECT_FALSE(world->log().hasLine("HandleRewardBasedVideoRewarded event received for 10 coins"));
}

// The rewarded video fails to load, and a later show request has to be used up without reaching
// the network.
TEST_F(TheAdsScript, RewardRequestWithNothingLoadedShowsNothing) {
    fc::AdNetworkBehaviour n;
    n.rewardedVideo.forceFailure = true;
    build(n);
    // Both conditions are needed: loadRequestActive is also false before the load is made, so on
    // its own it would end the wait too soon.
    until([&] { return stats().rewardedVideoLoads == 1 && !ads->loadRequestActive; });
    bool logged = false;
    // Just the start of the line is compared, because the rest is the network's own message.
    // Searching backwards from position 0 can match nowhere else.
    for (const std::string& line : world->log().lines())
        logged |= line.rfind("HandleRewardBasedVideoFailedToLoad event received with message: ", 0) == 0;
    EXPECT_TRUE(logged);
    EXPECT_FALSE(ads->loadRequestActive);
    EXPECT_EQ(CharSpaceScript::rewardedAdStatus, 0);
    // The failure takes one from the retry budget of eight even though this kind of advert is not
    // asked for again.
    EXPECT_EQ(ads->reloadRetry, 7);
    ::TheAdsScript::showRewardAdNow = true;
    frames(60);
    EXPECT_FALSE(::TheAdsScript::showRewardAdNow);
    EXPECT_EQ(stats().rewardedVideoShows, 0);
    EXPECT_EQ(stats().rewardedVideoLoads, 1) << "a failed rewarded video is not retried";
    EXPECT_FALSE(buttons->activeSelf());
}

// Spends the whole retry budget on the banner alone, since the other kinds load normally here.
TEST_F(TheAdsScript, BannerWithNoNetworkIsRequestedEightTimesInAll) {
    fc::AdNetworkBehaviour offline;
    offline.banner.forceFailure = true;
    build(offline);
    frames(120);
    // The first request and seven retries make eight views. Each retry destroys the view before
    // it, which gives seven destroyed and one left, and the eighth failure brings the budget to 0.
    EXPECT_EQ(stats().bannerViewsCreated, 8);
    EXPECT_EQ(stats().bannerViewsDestroyed, 7);
    EXPECT_EQ(ads->reloadRetry, 0);
    EXPECT_FALSE(ads->bannerIsLoaded);
    EXPECT_EQ(network->bannerViewCount(), 1);
}

// The budget is shared by all kinds of advert, so banner failures also use up the retries of the
// interstitial and the reload of a watched video.
TEST_F(TheAdsScript, SpentBudgetStopsRetriesAndReloads) {
    fc::AdNetworkBehaviour n;
    n.banner.forceFailure = true;   // eight failures spend the budget
    n.interstitial.forceFailure = true;
    n.showFrames = 3;
    build(n);
    until([&] { return CharSpaceScript::rewardedAdStatus == 1; });
    // The interstitial's failure also counts against the budget after the banner's eight, so the
    // value may fall below zero.
    EXPECT_LE(ads->reloadRetry, 0);
    EXPECT_EQ(stats().interstitialsCreated, 1) << "a failed interstitial is not retried";

    ::TheAdsScript::showRewardAdNow = true;
    until([] { return CharSpaceScript::commercialWatched == 1; });
    // Three seconds is well past the reload time of about one second seen when the budget is not
    // spent.
    frames(90);
    EXPECT_EQ(stats().rewardedVideoLoads, 1) << "the watched video is not reloaded";
    EXPECT_EQ(stats().bannerViewsCreated, 8);
}

// The banner loads normally here, so the interstitial has the whole budget to itself and its
// failures can be counted one by one.
TEST_F(TheAdsScript, FailedInterstitialIsRetriedInTheNextFrame) {
    fc::AdNetworkBehaviour n;
    n.interstitial.forceFailure = true;
    build(n);
    until([&] { return stats().interstitialsCreated == 1; });
    frames(1);   // the failure arrives at the frame's start; the retry is made in its update
    EXPECT_EQ(ads->reloadRetry, 7);
    EXPECT_EQ(stats().interstitialsCreated, 2);
    until([&] { return ads->reloadRetry == 0; });
    // A further second gives a ninth interstitial time to appear if the retries did not stop at
    // zero.
    frames(30);
    EXPECT_EQ(stats().interstitialsCreated, 8);
}

// A reload request replaces the view itself, and the new view goes through the same two loads as
// at start-up: one with the test device, then the display load.
TEST_F(TheAdsScript, ReloadBannerRequestMakesANewViewAndShowsItAfterItsFirstLoad) {
    build();
    frames(5);
    ASSERT_EQ(stats().bannerLoads, 2);
    ::TheAdsScript::reloadBannerAdNow = true;
    frames(1);
    EXPECT_FALSE(::TheAdsScript::reloadBannerAdNow);
    EXPECT_EQ(stats().bannerViewsDestroyed, 1);
    EXPECT_EQ(stats().bannerViewsCreated, 2);
    EXPECT_EQ(stats().lastBannerTestDevice, "SIMULATOR");
    EXPECT_FALSE(::TheAdsScript::bannerShowing);
    frames(1);
    // Two loads for the first view and two for its replacement make four.
    EXPECT_EQ(stats().bannerLoads, 4);
    EXPECT_EQ(stats().lastBannerTestDevice, "");
    EXPECT_TRUE(network->isBannerVisible(ads->bannerView));
}

// Clearing bannerShowing repeats just the display load on the existing view, so the loads go from
// two to three while the number of views created stays at one.
TEST_F(TheAdsScript, BattleStartClearingTheBannerFlagLoadsAFreshBanner) {
    build();
    frames(5);
    ASSERT_EQ(stats().bannerLoads, 2);
    ::TheAdsScript::bannerShowing = false;
    frames(1);
    EXPECT_EQ(stats().bannerLoads, 3);
    EXPECT_EQ(stats().lastBannerTestDevice, "");
    EXPECT_EQ(stats().bannerViewsCreated, 1);
    EXPECT_TRUE(::TheAdsScript::bannerShowing);
}

// The manager is destroyed between a load and its answer, and the late answer must change nothing.
TEST_F(TheAdsScript, DestroyedManagerHearsNoMoreEvents) {
    fc::AdNetworkBehaviour n;
    // Ten frames of delay leave room to destroy the manager first, and the 30 frames run
    // afterwards take the world past the moment the answer is due.
    n.loadDelayFrames = 10;
    build(n);
    until([&] { return stats().rewardedVideoLoads == 1; });   // its answer is on its way
    world->find("AdManager")->destroy();
    frames(30);
    EXPECT_EQ(CharSpaceScript::rewardedAdStatus, 0);
    expectNoContentFaults();
}

// Goes through the authored menus to show that returning to the main menu raises the interstitial
// request without the test setting the flag.
TEST_F(TheAdsScript, InTheSceneTheMenuReturnShowsTheLoadedInterstitial) {
    buildAuthoredScene();
    until([&] { return world->find("MainCanvas")->activeSelf() && ads->interstitialReady; }, 600);
    ::PlayerTurnScript::playState = PlayState::kNoBattle;
    tapAndStep("CloseWhatsNewButton");   // the launch notice covers the screen
    tapAndStep("PauseButton");
    tapAndStep("MenuButton");
    frames(1);
    EXPECT_EQ(stats().interstitialShows, 1);
    EXPECT_TRUE(ads->interstitialShowned);
    // The cycle is complete when a second interstitial has been created and the shown mark is
    // cleared again.
    until([&] { return stats().interstitialsCreated >= 2 && !ads->interstitialShowned; }, 120);
    expectNoContentFaults();
}

// Starts a battle in the authored scene and checks that the battle start itself clears the banner
// flag, which the small world's test does by hand.
TEST_F(TheAdsScript, InTheSceneABattleStartCountsTheBattleAndLoadsAFreshBanner) {
    buildAuthoredScene();
    until([&] { return ads->bannerIsLoaded && ::TheAdsScript::bannerShowing && ads->interstitialReady; }, 600);
    // The loads so far are taken as the base, so that the battle start has to add exactly one.
    const int loads = stats().bannerLoads;
    content::requestBattle(*world, {4, 5, 6, 7});
    frames(1);
    EXPECT_EQ(stats().interstitialShows, 1) << "the mission choice asks for an interstitial";
    // The battle starts some time after the request, so the test waits up to 30 seconds for the
    // battle to be counted, then runs one more frame for the manager to load the banner.
    until([&] { return ::TheAdsScript::playingNumber == 1; }, 900);
    frames(1);
    EXPECT_EQ(stats().bannerLoads, loads + 1);
    EXPECT_EQ(stats().lastBannerTestDevice, "");
    EXPECT_TRUE(::TheAdsScript::bannerShowing);
    expectNoContentFaults();
}

}   // namespace adstest
