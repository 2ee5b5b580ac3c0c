// The reduced twin of the ad manager: loads nothing on its own, raises the main manager's
// flags, has no retry budget and pays eight re-spins for a watched video.
#include <memory>

#include "../TestWorld.h"
#include "ads/AdmobScriptNew.h"
#include "ads/TheAdsScript.h"
#include "platform/SimulatedAdNetwork.h"
#include "selection/CharSpaceScript.h"

namespace admobtest {

// The fixture shares its name with the component it tests and hides it inside this namespace, so
// the component and its class-wide flags are written with a leading ::.
class AdmobScriptNew : public WorldTest {
protected:
    // Label and network are assigned before begin(), so the component has both when it starts; the
    // tests then raise request flags, step frames and read the network's counters.
    void build(const fc::AdNetworkBehaviour& behaviour = {}) {
        network = std::make_shared<fc::SimulatedAdNetwork>(behaviour, 3);
        fc::GameObject& canvas = world->createObject("AdCanvas");
        canvas.addComponent<fc::Canvas>();
        status = &world->createObject("AdStatus", &canvas).addComponent<fc::TextLabel>();
        ads = &world->createObject("AdManager").addComponent<::AdmobScriptNew>();
        ads->adStatus = status;
        ads->adSdk = network;
        world->begin();
    }
    std::shared_ptr<fc::SimulatedAdNetwork> network;
    fc::TextLabel* status = nullptr;
    ::AdmobScriptNew* ads = nullptr;
};

TEST_F(AdmobScriptNew, StartUpLoadsNothingItselfAndRaisesTheMainManagersFlags) {
    build();
    // Forty frames are 1.33 s, so a load made on a delay within that time would show in the
    // counters.
    frames(40);
    EXPECT_EQ(network->stats().bannerViewsCreated, 1);
    EXPECT_EQ(network->stats().bannerLoads, 0);
    EXPECT_EQ(network->stats().interstitialsCreated, 0);
    EXPECT_EQ(network->stats().rewardedVideoLoads, 0);
    EXPECT_TRUE(::TheAdsScript::loadInterstitialNow);
    EXPECT_TRUE(::TheAdsScript::loadRewardAdNow);
    EXPECT_EQ(status->text, "Phase 2");
    expectNoContentFaults();
}

TEST_F(AdmobScriptNew, WatchedVideoPaysEightSpinsAndIsAlwaysReloaded) {
    fc::AdNetworkBehaviour n;
    n.showFrames = 3;
    build(n);
    ::AdmobScriptNew::loadRewardAdNow = true;
    frames(2);
    EXPECT_EQ(CharSpaceScript::rewardedAdStatus, 1);
    EXPECT_TRUE(world->log().hasLine("HandleRewardBasedVideoLoaded event received"));
    // The reward is measured as a difference, so the test does not depend on how many spins a run
    // starts with.
    const int spins = CharSpaceScript::restartSpin;
    ::AdmobScriptNew::showRewardAdNow = true;
    frames(6);
    EXPECT_EQ(CharSpaceScript::restartSpin, spins + 8);
    EXPECT_EQ(CharSpaceScript::commercialWatched, 1);
    EXPECT_EQ(CharSpaceScript::rewardedAdStatus, 0);
    // Another 35 frames, 1.17 s, leave time for the reload: one load was requested above, the
    // second follows the watched video.
    frames(35);
    EXPECT_EQ(network->stats().rewardedVideoLoads, 2);
}

TEST_F(AdmobScriptNew, FailedLoadShowsItsStatusAndIsNotRetried) {
    fc::AdNetworkBehaviour n;
    n.interstitial.forceFailure = true;
    build(n);
    ::AdmobScriptNew::loadInterstitialNow = true;
    frames(2);
    EXPECT_EQ(status->text, "Ad Failed To Load");
    // A retry within this second would raise the count of created interstitials above one.
    frames(30);
    EXPECT_EQ(network->stats().interstitialsCreated, 1);
    ::AdmobScriptNew::showInterstitialAdNow = true;
    frames(1);
    EXPECT_EQ(network->stats().interstitialShows, 0);
    // The flag is raised by the request even though nothing was loaded to show.
    EXPECT_TRUE(ads->interstitialShowned);
}

TEST_F(AdmobScriptNew, BannerRequestKeepsTheOldViewAndShowsAfterALoad) {
    build();
    ::AdmobScriptNew::reloadBannerAdNow = true;
    frames(2);
    // One view comes from start-up and one from the request; no view is destroyed and none has
    // been loaded.
    EXPECT_EQ(network->stats().bannerViewsCreated, 2);
    EXPECT_EQ(network->stats().bannerViewsDestroyed, 0);
    EXPECT_EQ(network->stats().bannerLoads, 0);
    // an interstitial's loaded event counts as a loaded banner: the display load follows
    ::AdmobScriptNew::loadInterstitialNow = true;
    frames(3);
    EXPECT_TRUE(ads->bannerIsLoaded);
    EXPECT_EQ(network->stats().bannerLoads, 1);
    EXPECT_TRUE(::AdmobScriptNew::bannerShowing);
}

}   // namespace admobtest
