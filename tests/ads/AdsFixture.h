// A small world with the ad manager, its status line, the reward-button watch and a built-in ad
// network the test can steer and read.
#pragma once
#include <memory>

#include "../TestWorld.h"
#include "ads/IfAdsLoaded.h"
#include "ads/TheAdsScript.h"
#include "platform/SimulatedAdNetwork.h"
#include "platform/Ui.h"
#include "selection/CharSpaceScript.h"

class AdsWorld : public WorldTest {
protected:
    void build(const fc::AdNetworkBehaviour& behaviour = {}, bool begin = true) {
        network = std::make_shared<fc::SimulatedAdNetwork>(behaviour, 7);
        fc::GameObject& canvas = world->createObject("AdCanvas");
        canvas.addComponent<fc::Canvas>();
        status = &world->createObject("AdStatus", &canvas).addComponent<fc::TextLabel>();
        ads = &world->createObject("AdManager").addComponent<::TheAdsScript>();
        ads->adStatus = status;
        ads->adSdk = network;
        buttons = &world->createObject("RewardAdButtons");
        buttons->setActive(false);
        world->createObject("RewardAdWatch").addComponent<::IfAdsLoaded>().viewRewarderAdsButtons = buttons;
        if (begin) world->begin();
    }
    // Runs frames until `done` holds; fails the test after `maxFrames`.
    template <typename Pred>
    bool until(Pred done, int maxFrames = 300) {
        for (int i = 0; i < maxFrames && !done(); ++i) frames(1);
        EXPECT_TRUE(done()) << "not reached in " << maxFrames << " frames";
        return done();
    }
    [[nodiscard]] const fc::AdNetworkStats& stats() const { return network->stats(); }
    // Start-up done and every kind loaded once.
    void untilEverythingLoaded() {
        until([&] { return ads->interstitialReady && CharSpaceScript::rewardedAdStatus == 1; });
    }
    // Shows the loaded interstitial and lets it close and the reload come back.
    void watchInterstitial() {
        ::TheAdsScript::showInterstitialAdNow = true;
        const int shows = stats().interstitialShows;
        until([&] { return stats().interstitialShows == shows + 1 && !ads->interstitialReady; });
        until([&] { return ads->interstitialReady; });
    }

    std::shared_ptr<fc::SimulatedAdNetwork> network;
    fc::TextLabel* status = nullptr;
    ::TheAdsScript* ads = nullptr;
    fc::GameObject* buttons = nullptr;
};
