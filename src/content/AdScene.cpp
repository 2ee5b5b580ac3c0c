// The ad manager and the rewarded-video button watch. Adverts come from the ad network that
// lives inside the game, seeded with the world's seed so a seeded run always sees the same
// fills and failures; the identifiers are the deployment's settings.
//
// Objects others may use:
//   "AdManager"        TheAdsScript (its request flags are the interface)
//   "AdCanvas"         canvas of "AdStatus", the manager's status line (shown in the F3 overlay only)
//   "RewardAdWatch"    IfAdsLoaded over "RewardAdButtons"
// Wired from other parts: "RewardAdButtons", the group of buttons that offer a rewarded video
// (an inactive stand-in under "AdCanvas" while no screen makes it).
#include <memory>

#include "ads/IfAdsLoaded.h"
#include "ads/TheAdsScript.h"
#include "content/AdNetwork.h"
#include "content/SceneParts.h"
#include "content/UiBuild.h"
#include "platform/DeploymentSettings.h"
#include "platform/Log.h"
#include "platform/SimulatedAdNetwork.h"

namespace content {

// A working network: most loads fill, an answer takes half a second, a shown advert plays for
// five seconds (a player who can close an interstitial usually does so sooner).
fc::AdNetworkBehaviour adNetworkBehaviour(AdNetworkMode mode, bool closedByPlayer) {
    fc::AdNetworkBehaviour n;
    n.banner.fillRate = 0.9;
    n.interstitial.fillRate = 0.85;
    n.rewardedVideo.fillRate = 0.85;
    n.loadDelayFrames = 15;
    n.showFrames = 150;
    n.closedByPlayer = closedByPlayer;
    auto everyKind = [&n](auto change) {
        for (fc::AdFill* fill : {&n.banner, &n.interstitial, &n.rewardedVideo}) change(*fill);
    };
    switch (mode) {
    case AdNetworkMode::Mixed: break;
    case AdNetworkMode::Fill: everyKind([](fc::AdFill& f) { f.fillRate = 1; }); break;
    case AdNetworkMode::NoFill: everyKind([](fc::AdFill& f) { f.fillRate = 0; }); break;
    case AdNetworkMode::Error: everyKind([](fc::AdFill& f) { f.forceFailure = true; }); break;
    case AdNetworkMode::Slow:
        everyKind([](fc::AdFill& f) { f.fillRate = 1; });
        n.loadDelayFrames = 240;   // eight seconds
        break;
    }
    return n;
}

fc::SimulatedAdNetwork* sceneAdNetwork(fc::World& world) {
    fc::GameObject* o = world.find("AdManager");
    auto* ads = o ? o->getComponent<TheAdsScript>() : nullptr;
    auto* network = ads ? dynamic_cast<fc::SimulatedAdNetwork*>(ads->adSdk.get()) : nullptr;
    if (!network) world.log().contentFault("the scene has no ad manager on the built-in ad network");
    return network;
}

void useAdNetwork(fc::World& world, AdNetworkMode mode, bool closedByPlayer) {
    if (fc::SimulatedAdNetwork* network = sceneAdNetwork(world))
        network->setBehaviour(adNetworkBehaviour(mode, closedByPlayer));
}

namespace {

class AdPart : public ScenePart {
public:
    void build(SceneBuild& b) override {
        fc::GameObject& canvas = ui::canvas(b, "AdCanvas", 5, true);
        // the manager's progress words, for the developer: not drawn on the player's screen, the
        // developer's overlay (F3) lists them
        fc::TextLabel& status = ui::label(b, "AdStatus", &canvas, {1180, 711}, {190, 16}, "", 14);
        status.align = fc::TextAlign::Right;
        status.developerOnly = true;

        const fc::DeploymentSettings settings = fc::DeploymentSettings::fromEnvironment(b.world.log());
        fc::GameObject& o = b.world.createObject("AdManager");
        auto& ads = o.addComponent<TheAdsScript>();
        ads.adStatus = &status;
        ads.FakeApp_ID = settings.testAppId;
        ads.FakeBanner_AD_ID = settings.testBannerId;
        ads.FakeInterstitial_AD_ID = settings.testInterstitialId;
        ads.FakeVideo_AD_ID = settings.testRewardedVideoId;
        ads.adMobAppID = settings.appId;
        ads.adMobBannerID = settings.bannerId;
        ads.adMobInterID = settings.interstitialId;
        ads.adMobVidID = settings.rewardedVideoId;
        ads.commercialStatus = false;
        ads.adSdk = std::make_shared<fc::SimulatedAdNetwork>(adNetworkBehaviour(AdNetworkMode::Mixed, false),
                                                             b.world.settings().randomSeed);

        b.world.createObject("RewardAdWatch").addComponent<IfAdsLoaded>();
    }

    void wire(SceneBuild& b) override {
        auto* watch = b.get("RewardAdWatch").getComponent<IfAdsLoaded>();
        if (watch) watch->viewRewarderAdsButtons = &ui::linkOrStandIn(b, "RewardAdButtons", &b.get("AdCanvas"));
    }
};

}   // namespace

std::unique_ptr<ScenePart> adPart() { return std::make_unique<AdPart>(); }

}   // namespace content
