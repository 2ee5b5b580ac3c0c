#include "frontend/window/AdPlaceholders.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "ads/TheAdsScript.h"
#include "frontend/runner/HeadlessRunner.h"
#include "platform/GameObject.h"
#include "platform/ReferenceScreen.h"

namespace frontend {
namespace {

constexpr float kRefWidth = fc::kReferenceScreen.width, kRefHeight = fc::kReferenceScreen.height;
constexpr float kFramesPerSecond = 30;
constexpr fc::Vec4 kMarkColour{1.0f, 0.85f, 0.2f, 1};   // the "AD" mark
constexpr fc::Vec4 kMarkInk{0.1f, 0.1f, 0.1f, 1};
// opaque, as a real banner is, in the colour the earlier see-through strip took over a battle
constexpr fc::Vec4 kBannerColour{0.34f, 0.3f, 0.29f, 1};
constexpr fc::Vec4 kCurtain{0.04f, 0.04f, 0.07f, 0.96f};
constexpr fc::Vec4 kCard{0.2f, 0.22f, 0.3f, 1};

constexpr TextStyle text(float size, fc::Vec4 colour, FontFace face = FontFace::Bold) {
    TextStyle ts;
    ts.face = face;
    ts.size = size;
    ts.color = colour;
    return ts;
}

// The banner: a strip along the foot of the screen, the "AD" mark at its left, its line in the middle.
constexpr float kBannerMarkX = 60;
constexpr fc::Vec2 kBannerMarkSize{64, 30}, kBannerMarkTextBox{60, 28};
constexpr RectStyle kBannerMarkStyle{6, 0, 0, 1};
constexpr TextStyle kBannerMarkText = text(20, kMarkInk);
constexpr float kBannerLineWidth = 900;
constexpr TextStyle kBannerLineText = text(22, fc::Vec4(0.9f, 0.9f, 0.95f, 0.9f), FontFace::Regular);

void addBanner(UiRenderer& ui, const ReferenceRect& banner) {
    const fc::Vec2 centre = banner.centre;
    const float height = banner.size.y;
    ui.addRect(centre, banner.size, kBannerColour, RectStyle{});
    ui.addRect(fc::Vec2(kBannerMarkX, centre.y), kBannerMarkSize, kMarkColour, kBannerMarkStyle);
    ui.addText("AD", fc::Vec2(kBannerMarkX, centre.y), kBannerMarkTextBox, kBannerMarkText);
    ui.addText("TEST BANNER  (placeholder advert)", centre, fc::Vec2(kBannerLineWidth, height), kBannerLineText);
}

// The close button of a full-screen advert, at the corner where the networks put it.
constexpr fc::Vec4 kCloseColour{0.85f, 0.25f, 0.25f, 1};
constexpr RectStyle kCloseStyle{48, 3, 0.3f, 1};
constexpr TextStyle kCloseText = text(52, fc::Vec4(1));

void addCloseButton(UiRenderer& ui) {
    ui.addRect(kAdCloseCentre, kAdCloseSize, kCloseColour, kCloseStyle);
    ui.addText("✕", kAdCloseCentre, kAdCloseSize, kCloseText);
}

// A full-screen advert: a curtain over the game, a card in the middle and on it, from the top, the
// "AD" mark, the advert's kind, whose it is, and what closing it does.
constexpr fc::Vec2 kCardSize{760, 420};
constexpr RectStyle kCardStyle{24, 4, 0.2f, 1};
constexpr float kCardMarkY = 520, kKindY = 430, kNetworkY = 375, kClosingY = 280;
constexpr fc::Vec2 kCardMarkSize{110, 50}, kCardMarkTextBox{100, 46};
constexpr RectStyle kCardMarkStyle{8, 0, 0, 1};
constexpr TextStyle kCardMarkText = text(34, kMarkInk);
constexpr float kCardLineWidth = 720;
constexpr float kKindHeight = 60, kNetworkHeight = 40, kClosingHeight = 50;
constexpr TextStyle kKindText = text(44, fc::Vec4(1));
constexpr TextStyle kNetworkText = text(22, fc::Vec4(0.75f, 0.78f, 0.85f, 1), FontFace::Regular);
constexpr TextStyle kClosingText = text(30, kMarkColour);

void addFullScreen(UiRenderer& ui, const fc::ShownAdvert& advert) {
    const fc::Vec2 middle(kRefWidth * 0.5f, kRefHeight * 0.5f);
    const auto line = [&](float y) { return fc::Vec2(middle.x, y); };
    // the curtain to every edge of the screen, whatever its shape; the card stays in the middle
    const ReferenceRect screen = wholeScreen(ui.view());
    ui.addRect(screen.centre, screen.size, kCurtain, RectStyle{});
    ui.addRect(middle, kCardSize, kCard, kCardStyle);
    ui.addRect(line(kCardMarkY), kCardMarkSize, kMarkColour, kCardMarkStyle);
    ui.addText("AD", line(kCardMarkY), kCardMarkTextBox, kCardMarkText);
    const bool video = advert.kind == fc::ShownAdvertKind::RewardedVideo;
    ui.addText(video ? "REWARDED VIDEO" : "INTERSTITIAL ADVERT", line(kKindY), fc::Vec2(kCardLineWidth, kKindHeight),
               kKindText);
    ui.addText("a placeholder of the built-in test network", line(kNetworkY), fc::Vec2(kCardLineWidth, kNetworkHeight),
               kNetworkText);
    const fc::Vec2 closingBox(kCardLineWidth, kClosingHeight);
    if (video) {
        const int seconds = static_cast<int>(std::ceil(static_cast<float>(advert.framesLeft) / kFramesPerSecond));
        const std::string closing = advert.framesLeft > 0
                                        ? "Reward in " + std::to_string(seconds) + " s  (closing now gives none)"
                                        : "Reward earned: +5 re-spins. Close to go on";
        ui.addText(closing, line(kClosingY), closingBox, kClosingText);
    } else {
        ui.addText("Close it to go on", line(kClosingY), closingBox, kClosingText);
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

ReferenceRect wholeScreen(const UiView& view) {
    const fc::Vec2 lo = -view.offset / view.scale;
    const fc::Vec2 hi =
        (fc::Vec2(static_cast<float>(view.width), static_cast<float>(view.height)) - view.offset) / view.scale;
    return {(lo + hi) * 0.5f, hi - lo};
}

ReferenceRect bannerRect(const AdScreen& ads, const UiView& view) {
    if (ads.bannerHeight <= 0) return {};
    const float foot = (view.safeBottom - view.offset.y) / view.scale;
    return {fc::Vec2(kRefWidth * 0.5f, foot + ads.bannerHeight * 0.5f), fc::Vec2(kRefWidth, ads.bannerHeight)};
}

void addAdPlaceholders(UiRenderer& ui, const AdScreen& ads) {
    if (ads.bannerHeight > 0) addBanner(ui, bannerRect(ads, ui.view()));
    if (ads.fullScreenUp()) addFullScreen(ui, ads.full);
}

int rowsUnderBanner(const AdScreen& ads, const UiView& view) {
    constexpr float kFlush = 0.01f;   // pixels: the reference screen meets the framebuffer's edges
    if (ads.bannerHeight <= 0 || view.offset.x > kFlush || view.offset.y > kFlush) return 0;
    // the banner's top row is partly covered (its edge is smoothed over a pixel), so it and the
    // row beneath it are drawn
    const float top = view.offset.y + ads.bannerHeight * view.scale;
    return std::clamp(static_cast<int>(std::floor(top)) - 1, 0, view.height);
}

float frameTimeBehindAdverts(fc::World& world, float frameTime) {
    return gameFrameTime(world, true) > 0 ? frameTime : 0.0f;
}

}   // namespace frontend
