/*
 * Exercises the simulated advert network, whose worker thread answers load requests while the game
 * hears of them only inside deliverPendingEvents, on the thread that calls it. One delivery stands
 * for one frame, so delays and show lengths are counted in deliveries. The usual order is to
 * create an advert, add a listener, load, deliver, show and deliver again. A Recorder turns the
 * callbacks into words, so a test can compare what arrived, and in which order, with a plain list.
 * AdNetworkBehaviour sets fill, failures, timing and rewards.
 */
#include "platform/SimulatedAdNetwork.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>

namespace fc {
namespace {

// Writes every event it hears as one word into a shared list, and checks the thread.
struct Recorder {
    std::vector<std::string> heard;
    // Taken when the recorder is made, so it must be created on the thread that will deliver.
    std::thread::id mainThread = std::this_thread::get_id();
    bool wrongThread = false;

    // The callback copies the word but points to this recorder, which must therefore stay alive
    // and in place for as long as the network may deliver to it.
    std::function<void()> note(std::string word) {
        return [this, word] { add(word); };
    }
    void add(const std::string& word) {
        if (std::this_thread::get_id() != mainThread) wrongThread = true;
        heard.push_back(word);
    }
    AdEvents adEvents(const std::string& who) {
        AdEvents e;
        e.loaded = note(who + " loaded");
        e.failedToLoad = [this, who](const std::string& m) { add(who + " failed: " + m); };
        e.opened = note(who + " opened");
        e.closed = note(who + " closed");
        e.leftApplication = note(who + " left");
        return e;
    }
    RewardedVideoEvents videoEvents(const std::string& who = "video") {
        RewardedVideoEvents e;
        e.loaded = note(who + " loaded");
        e.failedToLoad = [this, who](const std::string& m) { add(who + " failed: " + m); };
        e.opened = note(who + " opened");
        e.started = note(who + " started");
        e.rewarded = [this, who](const AdReward& r) {
            // The amount is cut to a whole number, so a reward of 5.0 is written as "5".
            add(who + " rewarded " + r.type + " " + std::to_string(int(r.amount)));
        };
        e.closed = note(who + " closed");
        e.leftApplication = note(who + " left");
        return e;
    }
    // What arrived during one delivery.
    std::vector<std::string> frame(SimulatedAdNetwork& network) {
        // Clearing first limits the result to this one delivery; words from earlier frames are
        // lost unless the test kept them.
        heard.clear();
        network.deliverPendingEvents();
        return heard;
    }
};

using Words = std::vector<std::string>;

}   // namespace

TEST(SimulatedAdNetwork, EventsArriveOnlyThroughDeliveryOnTheCallingThread) {
    SimulatedAdNetwork network;
    Recorder rec;
    network.addRewardedVideoListener(rec.videoEvents());
    network.initialize(rec.note("initialised"));
    network.loadRewardedVideo({}, "unit");
    // Without this wait the empty list below would prove little, since the worker might simply not
    // have answered yet.
    network.waitUntilIdle();   // the worker has answered; the game must not have heard yet
    EXPECT_TRUE(rec.heard.empty());
    // Even the loaded state changes only at delivery, so it agrees with what the listeners have
    // been told.
    EXPECT_FALSE(network.isRewardedVideoLoaded());
    EXPECT_EQ(rec.frame(network), (Words{"initialised", "video loaded"}));
    EXPECT_TRUE(network.isRewardedVideoLoaded());
    EXPECT_TRUE(rec.frame(network).empty());
    EXPECT_FALSE(rec.wrongThread);
}

TEST(SimulatedAdNetwork, LoadDelayCountsFrames) {
    AdNetworkBehaviour slow;
    // A delay of 2 means two deliveries bring nothing and the third brings the answer.
    slow.loadDelayFrames = 2;
    SimulatedAdNetwork network(slow);
    Recorder rec;
    BannerView view =
        network.createBannerView("unit", network.adaptiveBannerSize(720, AdOrientation::Portrait), AdPosition::Bottom);
    network.addBannerListener(view, rec.adEvents("banner"));
    network.loadBanner(view, AdRequest{"SIMULATOR"});
    EXPECT_TRUE(rec.frame(network).empty());
    EXPECT_TRUE(rec.frame(network).empty());
    EXPECT_FALSE(network.isBannerVisible(view));
    EXPECT_EQ(rec.frame(network), (Words{"banner loaded"}));
    EXPECT_TRUE(network.isBannerVisible(view));
    EXPECT_EQ(network.bannerWidthInPixels(view), 720.0f);
    EXPECT_EQ(network.bannerHeightInPixels(view), 90.0f);
    EXPECT_EQ(network.stats().lastBannerTestDevice, "SIMULATOR");
}

TEST(SimulatedAdNetwork, FillAndFailureForEveryKind) {
    struct Row {
        const char* name;
        AdFill fill;
        const char* outcome;
    };
    // The last row pairs a full fill rate with a forced failure: the failure wins, and its message
    // differs from that of a request that was merely not filled.
    const Row rows[] = {
        {"filled", {1.0, false}, "loaded"},
        {"no fill", {0.0, false}, "failed: No fill"},
        {"forced failure", {1.0, true}, "failed: Network error"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        AdNetworkBehaviour behaviour;
        behaviour.banner = behaviour.interstitial = behaviour.rewardedVideo = row.fill;
        SimulatedAdNetwork network(behaviour);
        Recorder rec;
        BannerView view = network.createBannerView("b", {320, 50}, AdPosition::Bottom);
        network.addBannerListener(view, rec.adEvents("banner"));
        Interstitial inter = network.createInterstitial("i");
        network.addInterstitialListener(inter, rec.adEvents("inter"));
        network.addRewardedVideoListener(rec.videoEvents());
        network.loadBanner(view, {});
        network.loadInterstitial(inter, {});
        network.loadRewardedVideo({}, "v");
        const std::string o = row.outcome;
        // The answers come in the order of the requests, whichever kind each one is.
        EXPECT_EQ(rec.frame(network), (Words{"banner " + o, "inter " + o, "video " + o}));
        const bool filled = o == "loaded";
        EXPECT_EQ(network.isBannerVisible(view), filled);
        EXPECT_EQ(network.isInterstitialLoaded(inter), filled);
        EXPECT_EQ(network.isRewardedVideoLoaded(), filled);
    }
}

TEST(SimulatedAdNetwork, SeededFillIsRepeatable) {
    auto outcomes = [](std::uint64_t seed) {
        AdNetworkBehaviour half;
        half.interstitial.fillRate = 0.5;
        SimulatedAdNetwork network(half, seed);
        std::string result;
        for (int i = 0; i < 64; ++i) {
            // A fresh advert with its own listener is used each time, so one answer adds exactly
            // one character to the result.
            Interstitial ad = network.createInterstitial("i");
            AdEvents e;
            // The handlers write into a local string by reference, so all answers have to be
            // delivered before this function returns.
            e.loaded = [&result] { result += '1'; };
            e.failedToLoad = [&result](const std::string&) { result += '0'; };
            network.addInterstitialListener(ad, e);
            network.loadInterstitial(ad, {});
            if (i % 5 == 0) network.deliverPendingEvents();   // answers spread over frames
        }
        // The last delivery inside the loop comes at i = 60, so this one collects the answers for
        // 61, 62 and 63.
        network.deliverPendingEvents();
        return result;
    };
    const std::string first = outcomes(42);
    ASSERT_EQ(first.size(), 64u);
    EXPECT_EQ(outcomes(42), first);
    EXPECT_NE(outcomes(43), first);
    const auto fills = std::count(first.begin(), first.end(), '1');
    // At a rate of one half, 64 requests give 32 fills on average with a standard deviation of 4,
    // so the limits lie four deviations away on either side.
    EXPECT_GT(fills, 16);
    EXPECT_LT(fills, 48);
}

TEST(SimulatedAdNetwork, WatchedRewardedVideoPaysOutWhenItCloses) {
    AdNetworkBehaviour behaviour;
    // The first delivery opens the video, two quiet ones follow, and the fourth brings the reward
    // and then the close.
    behaviour.showFrames = 3;
    behaviour.reward = {"spins", 5.0};
    SimulatedAdNetwork network(behaviour);
    Recorder rec;
    network.addRewardedVideoListener(rec.videoEvents());
    network.loadRewardedVideo({}, "v");
    rec.frame(network);
    network.showRewardedVideo();
    EXPECT_FALSE(network.isRewardedVideoLoaded()) << "a video is watched once";
    EXPECT_EQ(rec.frame(network), (Words{"video opened", "video started"}));
    EXPECT_TRUE(rec.frame(network).empty());
    EXPECT_TRUE(rec.frame(network).empty());
    EXPECT_EQ(rec.frame(network), (Words{"video rewarded spins 5", "video closed"}));
    EXPECT_EQ(network.stats().rewardedVideoShows, 1);
}

TEST(SimulatedAdNetwork, EarlyCloseOfRewardedVideoGivesNoReward) {
    AdNetworkBehaviour behaviour;
    behaviour.closeRewardedEarly = true;
    SimulatedAdNetwork network(behaviour);
    Recorder rec;
    network.addRewardedVideoListener(rec.videoEvents());
    network.loadRewardedVideo({}, "v");
    rec.frame(network);
    network.showRewardedVideo();
    // The default show length lets the advert open and close within one delivery; the reward is
    // the only word missing.
    EXPECT_EQ(rec.frame(network), (Words{"video opened", "video started", "video closed"}));
}

TEST(SimulatedAdNetwork, ShowingWhatIsNotLoadedDoesNothing) {
    SimulatedAdNetwork network;
    Recorder rec;
    Interstitial inter = network.createInterstitial("i");
    network.addInterstitialListener(inter, rec.adEvents("inter"));
    network.addRewardedVideoListener(rec.videoEvents());
    network.showInterstitial(inter);
    network.showRewardedVideo();
    EXPECT_TRUE(rec.frame(network).empty());
    // A show with nothing loaded raises no event, not even a failure. The counter is the only
    // trace it leaves.
    EXPECT_EQ(network.stats().ignoredShows, 2);

    network.loadInterstitial(inter, {});
    rec.frame(network);
    network.showInterstitial(inter);
    // Showing uses the advert up at once, before any delivery, so this second call is ignored and
    // brings the counter from 2 to 3.
    network.showInterstitial(inter);   // already used up
    EXPECT_EQ(rec.frame(network), (Words{"inter opened", "inter closed"}));
    EXPECT_EQ(network.stats().interstitialShows, 1);
    EXPECT_EQ(network.stats().ignoredShows, 3);
}

TEST(SimulatedAdNetwork, DestroyedBannerHearsNothingMore) {
    SimulatedAdNetwork network;
    Recorder rec;
    BannerView view = network.createBannerView("b", {320, 50}, AdPosition::Bottom);
    network.addBannerListener(view, rec.adEvents("banner"));
    network.loadBanner(view, {});
    // The view goes while its answer is still due. That answer must be dropped, and questions
    // about the old handle get false or 0.
    network.destroyBannerView(view);
    EXPECT_TRUE(rec.frame(network).empty());
    EXPECT_FALSE(network.isBannerVisible(view));
    EXPECT_EQ(network.bannerHeightInPixels(view), 0.0f);
    EXPECT_EQ(network.bannerViewCount(), 0);
}

TEST(SimulatedAdNetwork, HandlersMayRequestAgainFromInsideAnEvent) {
    // The way the ad manager retries a failed banner: a fresh view, asked for at once, from
    // inside the failure handler; the budget allows eight requests in all.
    AdNetworkBehaviour offline;
    offline.banner.forceFailure = true;
    SimulatedAdNetwork network(offline);
    int budget = 8;
    int failures = 0;
    BannerView view;
    // The function is held by name and captured by reference so that the failure handler can call
    // it again. It and the counters must outlive the deliveries below.
    std::function<void()> requestBanner = [&] {
        // On a retry this destroys the view whose failure handler is still running, so the network
        // has to cope with losing a listener in the middle of its own event.
        if (view) network.destroyBannerView(view);
        view = network.createBannerView("b", {320, 50}, AdPosition::Bottom);
        AdEvents e;
        e.failedToLoad = [&](const std::string&) {
            ++failures;
            // The first failure lowers the budget to 7 and asks again. The seventh leaves 1 and
            // makes the eighth request, and the eighth failure reaches 0 and stops.
            if (--budget > 0) requestBanner();
        };
        network.addBannerListener(view, e);
        network.loadBanner(view, AdRequest{"SIMULATOR"});
    };
    requestBanner();
    network.deliverPendingEvents();
    EXPECT_EQ(failures, 1) << "a request made during delivery answers next frame";
    // Seven more deliveries are enough for the remaining failures; the others show that nothing is
    // requested after the budget is spent.
    for (int frame = 0; frame < 20; ++frame) network.deliverPendingEvents();
    EXPECT_EQ(failures, 8);
    EXPECT_EQ(network.stats().bannerViewsCreated, 8);
    // Each retry destroys the view before it, so the eighth view is the one left standing.
    EXPECT_EQ(network.stats().bannerViewsDestroyed, 7);
    EXPECT_EQ(network.bannerViewCount(), 1);
}

TEST(SimulatedAdNetwork, EveryListenerOfTheSharedVideoHearsUntilRemoved) {
    SimulatedAdNetwork network;
    Recorder rec;
    AdListenerId first = network.addRewardedVideoListener(rec.videoEvents("first"));
    network.addRewardedVideoListener(rec.videoEvents("second"));
    network.loadRewardedVideo({}, "v");
    EXPECT_EQ(rec.frame(network), (Words{"first loaded", "second loaded"}));
    network.removeListener(first);
    // Loading again while a video is already loaded is answered again, which shows that the
    // removed listener stays silent on a real event.
    network.loadRewardedVideo({}, "v");
    EXPECT_EQ(rec.frame(network), (Words{"second loaded"}));
}

TEST(SimulatedAdNetwork, TappedBannerOpensLeavesAndCloses) {
    SimulatedAdNetwork network;
    Recorder rec;
    BannerView view = network.createBannerView("b", {320, 50}, AdPosition::Bottom);
    network.addBannerListener(view, rec.adEvents("banner"));
    // The tap comes before the banner has loaded, so it must leave no event behind for the
    // delivery that follows.
    network.tapBanner(view);   // nothing to tap yet
    network.loadBanner(view, {});
    EXPECT_EQ(rec.frame(network), (Words{"banner loaded"}));
    network.tapBanner(view);
    EXPECT_EQ(rec.frame(network), (Words{"banner opened", "banner left", "banner closed"}));
}

TEST(SimulatedAdNetwork, DestroyingWithRequestsInFlightJoinsTheWorker) {
    for (int round = 0; round < 20; ++round) {
        auto network = std::make_unique<SimulatedAdNetwork>(AdNetworkBehaviour{}, round);
        Recorder rec;
        network->addRewardedVideoListener(rec.videoEvents());
        for (int i = 0; i < 50; ++i) network->loadRewardedVideo({}, "v");
        // Odd rounds deliver the first 50 answers, even rounds none, so the network is destroyed
        // both with and without earlier deliveries.
        if (round % 2) network->deliverPendingEvents();
        for (int i = 0; i < 50; ++i) network->loadRewardedVideo({}, "v");
        // The recorder is still alive here, so an answer delivered during destruction would show
        // up in the count below.
        network.reset();   // answers still on their way are dropped, never delivered
        EXPECT_EQ(rec.heard.size(), round % 2 ? 50u : 0u);
    }
}

// Closed by the player: the advert stays up and counts its video down; closed before the end a
// video pays nothing, closed after it the reward has come once.
TEST(SimulatedAdNetwork, AdvertClosedByThePlayerStaysUpUntilClosedAndPaysOnlyAtItsEnd) {
    struct Row {
        const char* name;
        int playedFrames;
        bool rewarded;
    } rows[] = {{"closed before the end", 2, false}, {"closed after the end", 4, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        AdNetworkBehaviour behaviour;
        behaviour.showFrames = 3;
        behaviour.closedByPlayer = true;
        SimulatedAdNetwork network(behaviour);
        Recorder rec;
        network.addRewardedVideoListener(rec.videoEvents());
        network.loadRewardedVideo({}, "v");
        rec.frame(network);
        EXPECT_EQ(network.shownAdvert().kind, ShownAdvertKind::None);
        network.showRewardedVideo();
        EXPECT_EQ(network.shownAdvert().kind, ShownAdvertKind::RewardedVideo);
        // The count is the show length of 3 plus 1 for the delivery that opens the video.
        EXPECT_EQ(network.shownAdvert().framesLeft, 4);
        Words heard;
        for (int f = 0; f < row.playedFrames; ++f)
            for (auto& w : rec.frame(network)) heard.push_back(w);
        // Two played frames leave 2 and four leave 0; the count is not expected to go below 0.
        EXPECT_EQ(network.shownAdvert().framesLeft, 4 - row.playedFrames < 0 ? 0 : 4 - row.playedFrames);
        network.closeShownAdvert();
        EXPECT_EQ(network.shownAdvert().kind, ShownAdvertKind::None) << "gone from the screen at once";
        // The screen clears at once, but the closed event still has to come through a delivery.
        // The extra frames collect it and would also reveal a late or second reward.
        for (int f = 0; f < 6; ++f)
            for (auto& w : rec.frame(network)) heard.push_back(w);
        // The reward of 10 coins is the default one, as this test sets none of its own.
        const Words expected = row.rewarded
                                   ? Words{"video opened", "video started", "video rewarded coins 10", "video closed"}
                                   : Words{"video opened", "video started", "video closed"};
        EXPECT_EQ(heard, expected);
    }
}

TEST(SimulatedAdNetwork, FaultyNetworkCanReportOneRewardTwice) {
    AdNetworkBehaviour behaviour;
    // Both rewards come from a single showing and in the same delivery, before the close. The
    // network passes the duplicate on, so telling the two apart is left to the listener.
    behaviour.doubleReward = true;
    SimulatedAdNetwork network(behaviour);
    Recorder rec;
    network.addRewardedVideoListener(rec.videoEvents());
    network.loadRewardedVideo({}, "v");
    rec.frame(network);
    network.showRewardedVideo();
    EXPECT_EQ(rec.frame(network), (Words{"video opened", "video started", "video rewarded coins 10",
                                         "video rewarded coins 10", "video closed"}));
}

}   // namespace fc
