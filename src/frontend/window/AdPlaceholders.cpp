#include "frontend/window/AdPlaceholders.h"

#include <cmath>
#include <string>

#include "ads/TheAdsScript.h"
#include "frontend/runner/HeadlessRunner.h"
#include "platform/GameObject.h"

namespace frontend {
namespace {

constexpr float kRefWidth = 1280, kRefHeight = 720;
constexpr float kFramesPerSecond = 30;
constexpr fc::Vec4 kMarkColour{1.0f, 0.85f, 0.2f, 1};   // the "AD" mark
constexpr fc::Vec4 kBannerColour{0.12f, 0.12f, 0.16f, 0.55f};
constexpr fc::Vec4 kCurtain{0.04f, 0.04f, 0.07f, 0.96f};
constexpr fc::Vec4 kCard{0.2f, 0.22f, 0.3f, 1};

TextStyle text(float size, fc::Vec4 colour, FontFace face = FontFace::Bold) {
    TextStyle ts;
    ts.face = face;
    ts.size = size;
    ts.color = colour;
    return ts;
}

void addBanner(UiRenderer& ui, float height) {
    const fc::Vec2 centre(kRefWidth * 0.5f, height * 0.5f);
    ui.addRect(centre, fc::Vec2(kRefWidth, height), kBannerColour, RectStyle{});
    ui.addRect(fc::Vec2(60, centre.y), fc::Vec2(64, 30), kMarkColour, RectStyle{6, 0, 0, 1});
    ui.addText("AD", fc::Vec2(60, centre.y), fc::Vec2(60, 28), text(20, fc::Vec4(0.1f, 0.1f, 0.1f, 1)));
    ui.addText("TEST BANNER  (placeholder advert)", centre, fc::Vec2(900, height),
               text(22, fc::Vec4(0.9f, 0.9f, 0.95f, 0.9f), FontFace::Regular));
}

void addCloseButton(UiRenderer& ui) {
    ui.addRect(kAdCloseCentre, kAdCloseSize, fc::Vec4(0.85f, 0.25f, 0.25f, 1), RectStyle{48, 3, 0.3f, 1});
    ui.addText("✕", kAdCloseCentre, kAdCloseSize, text(52, fc::Vec4(1)));
}

void addFullScreen(UiRenderer& ui, const fc::ShownAdvert& advert) {
    const fc::Vec2 middle(kRefWidth * 0.5f, kRefHeight * 0.5f);
    ui.addRect(middle, fc::Vec2(kRefWidth, kRefHeight), kCurtain, RectStyle{});
    ui.addRect(middle, fc::Vec2(760, 420), kCard, RectStyle{24, 4, 0.2f, 1});
    ui.addRect(fc::Vec2(middle.x, 520), fc::Vec2(110, 50), kMarkColour, RectStyle{8, 0, 0, 1});
    ui.addText("AD", fc::Vec2(middle.x, 520), fc::Vec2(100, 46), text(34, fc::Vec4(0.1f, 0.1f, 0.1f, 1)));
    const bool video = advert.kind == fc::ShownAdvertKind::RewardedVideo;
    ui.addText(video ? "REWARDED VIDEO" : "INTERSTITIAL ADVERT", fc::Vec2(middle.x, 430), fc::Vec2(720, 60),
               text(44, fc::Vec4(1)));
    ui.addText("a placeholder of the built-in test network", fc::Vec2(middle.x, 375), fc::Vec2(720, 40),
               text(22, fc::Vec4(0.75f, 0.78f, 0.85f, 1), FontFace::Regular));
    if (video) {
        const int seconds = static_cast<int>(std::ceil(static_cast<float>(advert.framesLeft) / kFramesPerSecond));
        const std::string line = advert.framesLeft > 0
                                     ? "Reward in " + std::to_string(seconds) + " s  (closing now gives none)"
                                     : "Reward earned: +5 re-spins. Close to go on";
        ui.addText(line, fc::Vec2(middle.x, 280), fc::Vec2(720, 50), text(30, kMarkColour));
    } else {
        ui.addText("Close it to go on", fc::Vec2(middle.x, 280), fc::Vec2(720, 50), text(30, kMarkColour));
    }
    addCloseButton(ui);
}

}   // namespace

fc::SimulatedAdNetwork* windowAdNetwork(const fc::World& world) { return builtInAdNetwork(world); }

AdScreen adScreenOf(const fc::World& world) {
    AdScreen s;
    fc::SimulatedAdNetwork* network = windowAdNetwork(world);
    if (!network) return s;
    const auto* ads = world.find("AdManager")->getComponent<TheAdsScript>();
    if (network->isBannerVisible(ads->bannerView)) s.bannerHeight = network->bannerHeightInPixels(ads->bannerView);
    s.full = network->shownAdvert();
    return s;
}

void addAdPlaceholders(UiRenderer& ui, const AdScreen& ads) {
    if (ads.bannerHeight > 0) addBanner(ui, ads.bannerHeight);
    if (ads.fullScreenUp()) addFullScreen(ui, ads.full);
}

bool takeAdvertClick(fc::World& world, fc::Vec2 p, bool released) {
    fc::SimulatedAdNetwork* network = windowAdNetwork(world);
    if (!network || network->shownAdvert().kind == fc::ShownAdvertKind::None) return false;
    if (released && hitsAdClose(p)) network->closeShownAdvert();
    return true;
}

float frameTimeBehindAdverts(fc::World& world, float frameTime) {
    return gameFrameTime(world, true) > 0 ? frameTime : 0.0f;
}

bool hitsAdClose(fc::Vec2 p) {
    return std::abs(p.x - kAdCloseCentre.x) <= kAdCloseSize.x * 0.5f &&
           std::abs(p.y - kAdCloseCentre.y) <= kAdCloseSize.y * 0.5f;
}

}   // namespace frontend
