// The ad network's faults met through the real screens: the win's card draw with its rewarded
// video, the interstitial a taken card asks for, and the next battle. Whatever the network does,
// the draw can be stopped, a card taken and the next battle fought; re-spins and watched videos
// are counted exactly, once per video; and the retry budget holds.
#include <gtest/gtest.h>

#include <algorithm>

#include "ads/TheAdsScript.h"
#include "collection/CardDrawScene.h"
#include "content/AdNetwork.h"
#include "platform/Log.h"
#include "platform/SimulatedAdNetwork.h"

namespace collection_test {

// No fill and a failing network: nothing is ever offered, nothing waits, and after eight failed
// loads nothing is asked again in the run.
TEST_F(CollectionCard1, NoFillOrLoadErrorNeverHoldsThePlayUpAndSpendsTheRetryBudget) {
    struct Row {
        const char* name;
        content::AdNetworkMode mode;
        const char* message;
    } rows[] = {{"no fill", content::AdNetworkMode::NoFill, "No fill"},
                {"load error", content::AdNetworkMode::Error, "Network error"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TearDown();
        SetUp();
        useNetwork(content::adNetworkBehaviour(row.mode, false));
        const int spins = CharSpaceScript::restartSpin;
        ASSERT_NO_FATAL_FAILURE(winABattle());
        EXPECT_TRUE(shown("SingleNoAds"));
        EXPECT_FALSE(shown("DrawVideoButton"));
        ASSERT_NO_FATAL_FAILURE(takeTheCardAndFightOn());
        EXPECT_LE(ads().reloadRetry, 0) << "answers already on their way when it ran out still count";
        EXPECT_EQ(network().stats().interstitialShows, 0);
        EXPECT_EQ(network().stats().rewardedVideoShows, 0);
        EXPECT_TRUE(world->log().hasLine(
            std::string("HandleRewardBasedVideoFailedToLoad event received with message: ") + row.message));
        const int asked = loads();
        frames(60 * kSecond);
        EXPECT_EQ(loads(), asked) << "a spent budget asks for nothing more";
        EXPECT_EQ(CharSpaceScript::restartSpin, spins + 1) << "only the won mission's bonus";
        EXPECT_EQ(CharSpaceScript::commercialWatched, 0);
        expectNoContentFaults();
    }
}

// A slow network: the draw goes on without the video; it turns up on the open draw seconds
// later, and watched it pays exactly five re-spins.
TEST_F(CollectionCard1, SlowVideoTurnsUpOnTheOpenDrawAndPaysExactlyFiveReSpins) {
    fc::AdNetworkBehaviour slow = content::adNetworkBehaviour(content::AdNetworkMode::Slow, false);
    slow.loadDelayFrames = 40 * kSecond;   // slower still: the answers come after the win
    useNetwork(slow);
    ASSERT_NO_FATAL_FAILURE(winABattle());
    EXPECT_FALSE(shown("DrawVideoButton")) << "not there yet";
    ASSERT_NO_FATAL_FAILURE(stopAndSettle("Single"));
    ASSERT_TRUE(runUntil([&] { return shown("DrawVideoButton"); }, 45 * kSecond));
    EXPECT_TRUE(shown("BonusPick1")) << "the draw waited for the player, not for the network";
    const int spins = CharSpaceScript::restartSpin;
    tapAndStep("DrawVideoButton");
    ASSERT_TRUE(runUntil([] { return CharSpaceScript::commercialWatched == 1; }, 8 * kSecond));
    EXPECT_EQ(CharSpaceScript::restartSpin, spins + 5);
    frames(1);
    EXPECT_TRUE(shown("BonusPick2"));
    ASSERT_NO_FATAL_FAILURE(stopAndSettle("Double"));
    tapAndStep("DoubleCardWindow1");
    ASSERT_NO_FATAL_FAILURE(nextBattle());
    expectNoContentFaults();
}

// The player closes the video: before its end it pays nothing and the single draw stays; after
// the reward it pays once, and the close changes nothing more.
TEST_F(CollectionCard1, VideoClosedEarlyPaysNothingAndRewardThenClosePaysOnce) {
    struct Row {
        const char* name;
        int watchFrames;   // frames the video plays before the player closes it
        int watched, spinsGained;
    } rows[] = {{"closed early", 30, 0, 0}, {"reward then close", 170, 1, 5}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TearDown();
        SetUp();
        useNetwork(content::adNetworkBehaviour(content::AdNetworkMode::Fill, true));
        ASSERT_NO_FATAL_FAILURE(winABattle());
        ASSERT_TRUE(runUntil([&] { return shown("DrawVideoButton"); }, 10 * kSecond));
        const int spins = CharSpaceScript::restartSpin;
        tapAndStep("DrawVideoButton");
        frames(row.watchFrames);
        ASSERT_EQ(network().shownAdvert().kind, fc::ShownAdvertKind::RewardedVideo) << "up until the player closes it";
        network().closeShownAdvert();
        frames(2);
        EXPECT_EQ(network().shownAdvert().kind, fc::ShownAdvertKind::None);
        EXPECT_TRUE(world->log().hasLine("HandleRewardBasedVideoClosed event received"));
        frames(60);
        EXPECT_EQ(CharSpaceScript::commercialWatched, row.watched);
        EXPECT_EQ(CharSpaceScript::restartSpin, spins + row.spinsGained);
        EXPECT_EQ(shown("BonusPick1"), row.watched == 0);
        EXPECT_EQ(shown("BonusPick2"), row.watched == 1);
        if (row.watched == 1) {
            ASSERT_TRUE(runUntil([] { return CharSpaceScript::rewardedAdStatus == 1; }, 3 * kSecond))
                << "the next video";
            ASSERT_NO_FATAL_FAILURE(stopAndSettle("Double"));
            tapAndStep("DoubleCardWindow2");
        } else {
            ASSERT_NO_FATAL_FAILURE(stopAndSettle("Single"));
            tapAndStep("SingleCardWindow");
        }
        // The taken card's interstitial is up until it is closed; the game goes on beneath.
        frames(2);
        if (network().shownAdvert().kind == fc::ShownAdvertKind::Interstitial) network().closeShownAdvert();
        ASSERT_NO_FATAL_FAILURE(nextBattle());
        expectNoContentFaults();
    }
}

// The video's answers come after the draw that asked for it has gone: the reward still counts,
// once, and the next win offers two cards.
TEST_F(CollectionCard1, RewardAfterTheDrawHasGoneCountsOnceAndTheNextWinOffersTwoCards) {
    useNetwork(content::adNetworkBehaviour(content::AdNetworkMode::Fill, false));
    ASSERT_NO_FATAL_FAILURE(winABattle());
    ASSERT_TRUE(runUntil([&] { return shown("DrawVideoButton"); }, 10 * kSecond));
    ASSERT_NO_FATAL_FAILURE(stopAndSettle("Single"));
    const int spins = CharSpaceScript::restartSpin;
    tapAndStep("DrawVideoButton");
    // The video covers the screen, so no tap reaches the card beneath it; the card is taken by a
    // direct press (as a runner presses it), so the draw closes while the video plays on.
    object("SingleCardWindow").getComponent<fc::Button>()->click();
    frames(3);
    EXPECT_FALSE(shown("BonusPick1"));
    EXPECT_EQ(CharSpaceScript::commercialWatched, 0);
    ASSERT_TRUE(runUntil([] { return CharSpaceScript::commercialWatched == 1; }, 8 * kSecond));
    EXPECT_EQ(CharSpaceScript::restartSpin, spins + 5);
    EXPECT_FALSE(shown("BonusPick2")) << "no draw opens by itself";
    ASSERT_NO_FATAL_FAILURE(nextBattle());
    HealthBarScript::Youwinning = true;
    PlayerTurnScript::deActivatePlayingButton = true;   // as the finishing special leaves them
    ASSERT_TRUE(runUntil([&] { return shown("BonusPick2"); }, 4 * kSecond));
    EXPECT_FALSE(shown("BonusPick1"));
    EXPECT_EQ(CharSpaceScript::commercialWatched, 1);
    expectNoContentFaults();
}

// The reward lands in the very frame the card is taken: the draw finishes taking it rather than
// giving way half-way, and the reward waits for the next win.
TEST_F(CollectionCard1, RewardLandingAsTheCardIsTakenLetsTheDrawFinish) {
    ASSERT_NO_FATAL_FAILURE(winABattle());
    ASSERT_NO_FATAL_FAILURE(stopAndSettle("Single"));
    const int pick = ::CollectionCard1::mainHeroPickOfCard(single().firstCard());
    tapAndStep("SingleCardWindow");
    CharSpaceScript::commercialWatched = 1;   // as the reward handler leaves it
    frames(3);
    EXPECT_FALSE(shown("BonusPick1"));
    EXPECT_FALSE(shown("BonusPick2"));
    EXPECT_EQ(single().ending(), ::CollectionDraw::Ending::CardTaken);
    ASSERT_NO_FATAL_FAILURE(nextBattle());
    EXPECT_EQ(heroOnStage(), templateOf(pick));
    expectNoContentFaults();
}

// A network that reports one watched video's reward twice pays it once.
TEST_F(CollectionCard1, SecondRewardEventForOneVideoPaysNothingMore) {
    fc::AdNetworkBehaviour twice = content::adNetworkBehaviour(content::AdNetworkMode::Fill, false);
    twice.doubleReward = true;
    useNetwork(twice);
    ASSERT_NO_FATAL_FAILURE(winABattle());
    ASSERT_TRUE(runUntil([&] { return shown("DrawVideoButton"); }, 10 * kSecond));
    const int spins = CharSpaceScript::restartSpin;
    tapAndStep("DrawVideoButton");
    ASSERT_TRUE(runUntil([] { return CharSpaceScript::commercialWatched > 0; }, 8 * kSecond));
    frames(3 * kSecond);
    EXPECT_EQ(CharSpaceScript::commercialWatched, 1);
    EXPECT_EQ(CharSpaceScript::restartSpin, spins + 5);
    const auto& log = world->log().lines();
    EXPECT_EQ(std::count(log.begin(), log.end(), "HandleRewardBasedVideoRewarded event received for 10 coins"), 1);
    EXPECT_TRUE(world->log().hasLine(
        "ad network: a reward for a rewarded video that has already paid or was never shown here; ignored"));
    ASSERT_TRUE(runUntil([] { return CharSpaceScript::rewardedAdStatus == 1; }, 3 * kSecond)) << "reloaded once";
    EXPECT_EQ(network().stats().rewardedVideoLoads, 2);
    expectNoContentFaults();
}

}   // namespace collection_test
