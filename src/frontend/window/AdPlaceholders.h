// The adverts of the built-in ad network, drawn as clearly marked placeholders over the game:
// the banner as a strip along the bottom, an interstitial as a full-screen card with a close
// button, a rewarded video as a full-screen card with its countdown and a close button. While a
// full-screen advert is up the network takes every click through the world's input; the close
// button closes it (a video closed before its countdown ends pays nothing).
#pragma once
#include "frontend/window/UiRenderer.h"
#include "platform/SimulatedAdNetwork.h"
#include "platform/World.h"

namespace frontend {

struct AdScreen {
    float bannerHeight = 0;   // reference pixels; 0: no banner shown
    fc::ShownAdvert full;     // the full-screen advert up now
    [[nodiscard]] bool fullScreenUp() const { return full.kind != fc::ShownAdvertKind::None; }
};

// The built-in network behind the scene's ad manager; null when the world has none.
[[nodiscard]] fc::SimulatedAdNetwork* windowAdNetwork(const fc::World& world);
// What of the adverts is on screen now.
[[nodiscard]] AdScreen adScreenOf(const fc::World& world);

// A rectangle of the reference screen's pixels (origin bottom-left), by its centre and size.
struct ReferenceRect {
    fc::Vec2 centre{0, 0}, size{0, 0};
};
// Where the banner stands on a screen fitted as `view`: along the foot of the screen (above a
// home bar), as wide as the reference screen and centred; at 4:3 that is below the reference
// screen, in the strip of scene under it. Zero-sized when no banner shows.
[[nodiscard]] ReferenceRect bannerRect(const AdScreen& ads, const UiView& view);
// The whole framebuffer of `view` in reference pixels, which a full-screen advert's curtain covers.
[[nodiscard]] ReferenceRect wholeScreen(const UiView& view);

// Draws the placeholders over everything else. The banner is opaque, as a real one is.
void addAdPlaceholders(UiRenderer& ui, const AdScreen& ads);
// How many framebuffer rows from the bottom the banner hides entirely, so the passes beneath it
// can leave them out: 0 when no banner shows, or when bars around the reference screen leave
// some of the picture showing beside or below it.
[[nodiscard]] int rowsUnderBanner(const AdScreen& ads, const UiView& view);

// The frame time the game runs with: none while a full-screen advert is up, as a phone's app
// waits behind one.
[[nodiscard]] float frameTimeBehindAdverts(fc::World& world, float frameTime);

// The full-screen advert's close button, in reference pixels (centre and size). A click on it
// reaches the network through the world's input, as every click does: while the advert is up the
// network takes them all (fc::ScreenCover), and a release on this button closes it.
inline constexpr fc::Vec2 kAdCloseCentre = fc::SimulatedAdNetwork::kCloseCentre;
inline constexpr fc::Vec2 kAdCloseSize = fc::SimulatedAdNetwork::kCloseSize;

}   // namespace frontend
