// Small builders for the screens of the authored scene: panels, images, buttons and texts laid
// out in screen pixels (the reference screen, 1280x720, origin bottom-left, a widget's position is its centre).
#pragma once
#include <string>

#include "content/SceneParts.h"
#include "platform/Ui.h"

namespace content::ui {

// The whole reference screen, and its centre, in screen pixels.
inline constexpr fc::Vec2 kFullScreen{fc::kReferenceScreen.width, fc::kReferenceScreen.height};
inline constexpr fc::Vec2 kScreenCentre = kFullScreen * 0.5f;

// The pause button, top centre between the health bars; and the screen below the top row (the
// health bars, the portraits and the pause button, y 610..720) and above the banner, which is
// what a "tap anywhere" target covers (the mashing and the shields): the pause button
// above it keeps its own taps on every screen. It stands low enough that a thumb's touch area
// around it stays on the screen.
inline constexpr fc::Vec2 kPauseButtonCentre{640, 672};
inline constexpr fc::Vec2 kPauseButtonSize{52, 44};
inline constexpr float kBelowTopRow = 608;
// The banner advert's strip along the foot of the screen, which takes a tap there itself (a
// landscape banner is at most this tall): no control stands in it, so a "tap anywhere" target
// covers the screen between the banner and the top row.
inline constexpr float kBannerStrip = 90;
inline constexpr fc::Vec2 kBelowTopRowSize{kFullScreen.x, kBelowTopRow - kBannerStrip};
inline constexpr fc::Vec2 kBelowTopRowCentre{kFullScreen.x * 0.5f, (kBannerStrip + kBelowTopRow) * 0.5f};

inline fc::GameObject& panel(SceneBuild& b, std::string name, fc::GameObject* parent, bool active = true) {
    fc::GameObject& o = b.world.createObject(std::move(name), parent);
    o.setActive(active);
    return o;
}

// An object whose centre stands at a point of the screen in pixels, whatever the parent.
inline fc::GameObject& placed(SceneBuild& b, std::string name, fc::GameObject* parent, fc::Vec2 centre,
                              bool active = true) {
    fc::GameObject& o = panel(b, std::move(name), parent, active);
    o.transform().setPosition(fc::Vec3(centre.x, centre.y, 0));
    return o;
}

inline fc::GameObject& canvas(SceneBuild& b, std::string name, int sortOrder, bool active) {
    fc::GameObject& o = panel(b, std::move(name), nullptr, active);
    o.addComponent<fc::Canvas>().sortOrder = sortOrder;
    return o;
}

inline fc::Image& image(SceneBuild& b, std::string name, fc::GameObject* parent, fc::Vec2 centre, fc::Vec2 size,
                        fc::Vec4 color, bool active = true, std::string picture = "") {
    fc::GameObject& o = placed(b, std::move(name), parent, centre, active);
    auto& img = o.addComponent<fc::Image>();
    img.size = size;
    img.color = color;
    img.picture = std::move(picture);
    return img;
}

// A panel that stands in front of what lies beneath it (a menu, a notice, a page over another
// screen): a tap on it, off its own buttons, reaches nothing beneath.
inline fc::Image& frontPanel(SceneBuild& b, std::string name, fc::GameObject* parent, fc::Vec2 centre, fc::Vec2 size,
                             fc::Vec4 color, bool active = true) {
    fc::Image& img = image(b, std::move(name), parent, centre, size, color, active);
    img.blocksTaps = true;
    return img;
}

// A panel that covers the screen while it shows (a notice, a menu, an offer): it takes every tap
// on the screen that its own controls (drawn over it) do not; nothing beneath it reacts. Its
// `backButton`, when given, is what the back key presses while it is the topmost one.
inline fc::Image& coveringPanel(SceneBuild& b, std::string name, fc::GameObject* parent, fc::Vec2 centre, fc::Vec2 size,
                                fc::Vec4 color, bool active = true) {
    fc::Image& img = frontPanel(b, std::move(name), parent, centre, size, color, active);
    img.coversScreen = true;
    return img;
}

// A button with a face image of the same size under the same object.
inline fc::Button& button(SceneBuild& b, std::string name, fc::GameObject* parent, fc::Vec2 centre, fc::Vec2 size,
                          fc::Vec4 color, bool active = true) {
    fc::Image& face = image(b, std::move(name), parent, centre, size, color, active);
    auto& btn = face.gameObject().addComponent<fc::Button>();
    btn.size = size;
    return btn;
}

inline fc::TextLabel& label(SceneBuild& b, std::string name, fc::GameObject* parent, fc::Vec2 centre, fc::Vec2 size,
                            std::string text, float fontSize, bool active = true) {
    fc::GameObject& o = placed(b, std::move(name), parent, centre, active);
    auto& t = o.addComponent<fc::TextLabel>();
    t.size = size;
    t.text = std::move(text);
    t.fontSize = fontSize;
    return t;
}

inline fc::TextBlock& banner(SceneBuild& b, std::string name, fc::GameObject* parent, fc::Vec2 centre, fc::Vec2 size,
                             std::string text, float fontSize, fc::Vec4 color, bool active = true) {
    fc::GameObject& o = placed(b, std::move(name), parent, centre, active);
    auto& t = o.addComponent<fc::TextBlock>();
    t.size = size;
    t.text = std::move(text);
    t.fontSize = fontSize;
    t.color = color;
    return t;
}

// An object of another part, or, while that part does not make it yet, an inactive stand-in of
// the same name under `parent`, so the references that point at it are never empty.
inline fc::GameObject& linkOrStandIn(SceneBuild& b, std::string_view name, fc::GameObject* parent) {
    if (fc::GameObject* o = b.tryGet(name)) return *o;
    return panel(b, std::string(name), parent, false);
}

}   // namespace content::ui
