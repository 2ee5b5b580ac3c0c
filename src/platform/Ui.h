// User-interface widgets. They live under canvases in screen pixels: a widget's transform
// position (x, y) is its centre in pixels from the bottom-left corner, `size` its width and
// height before the transform's scale. A canvas that is disabled hides and silences everything
// under it. A tap goes to the topmost visible widget under the point that takes taps (an
// interactable button, a tap target) or blocks them (a panel standing in front of others, marked
// `blocksTaps`): a tap on such a panel, off its own buttons, reaches nothing beneath it. A layer
// that covers the screen (a notice, a menu, an offer, marked `coversScreen`) goes further: while
// it shows, nothing drawn beneath it takes a tap anywhere on the screen, and only what is drawn
// over it (its own controls) acts. Over every canvas a screen cover (a full-screen advert) may
// stand: while it is up it takes every press and the back key, and no widget acts at all.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Input.h"
#include "platform/Math.h"
#include "platform/ReferenceScreen.h"
#include "platform/ScreenCover.h"

namespace fc {

class World;

class Camera;

class Canvas : public Component {
public:
    int sortOrder = 0;   // higher draws on top and takes taps first
    // Set: the canvas is drawn through that camera, so while the camera is switched off (its
    // enabled switch) the canvas shows nothing and takes no taps. Empty: drawn over every view.
    Ref<Camera> renderCamera;

    // Enabled, and its camera (if it has one) switched on.
    [[nodiscard]] bool isShown() const;
};

// Scales the canvas to the screen; the game only reads it.
class CanvasScaler : public Component {
public:
    Vec2 referenceResolution{kReferenceScreen.width, kReferenceScreen.height};
};

class Widget : public Component {
public:
    Vec2 size{100, 100};   // pixels, before scale

    // The widget's rectangle on the screen: centre and full size, scale applied.
    [[nodiscard]] Vec2 screenCentre() const;
    [[nodiscard]] Vec2 screenSize() const;
    [[nodiscard]] bool containsPoint(Vec2 p) const;
    // Active, enabled, and under an enabled canvas.
    [[nodiscard]] bool isVisible() const;
    // Whether a tap on it does something now (an interactable button, a tap target).
    [[nodiscard]] virtual bool takesTaps() const { return false; }

    // A panel standing in front (a menu, a notice): taps on it go no further, while it is visible.
    bool blocksTaps = false;
    // A layer over the whole screen (a notice, the pause menu, an offer), while it is visible: a
    // tap anywhere that no widget drawn over it takes lands on it (a button clicks, wherever the
    // tap fell) or on nothing; nothing drawn beneath it takes a tap.
    bool coversScreen = false;
    // A covering layer's way out for the back key: while this layer is the topmost covering one,
    // the back key presses that button and the game does not see the key. Empty: the game reads
    // the back key as usual.
    Ref<Button> backButton;
    // Status words for the developer (the ad manager's progress): not drawn among the widgets; the
    // developer's overlay (F3) lists them.
    bool developerOnly = false;
};

enum class FillMethod { Horizontal, Vertical, Radial };

class Image : public Widget {
public:
    std::string picture;   // name of the picture drawn; empty: a plain rectangle
    Vec4 color{1, 1, 1, 1};
    float fillAmount = 1;   // 0..1 of the picture shown
    FillMethod fillMethod = FillMethod::Horizontal;
    bool filled = false;   // fillAmount is used only by filled images
};

class Button : public Widget {
public:
    bool interactable = true;
    std::vector<std::function<void()>> onClick;         // a tap released on the button
    std::vector<std::function<void()>> onPointerDown;   // held buttons
    std::vector<std::function<void()>> onPointerUp;
    // a button that cannot be pressed yet: its colour's brightness in grey, darkened by this
    Vec4 disabledTint{0.55f, 0.56f, 0.6f, 1};

    // What a tap does, for runners that press it directly.
    void click();
    [[nodiscard]] bool takesTaps() const override { return interactable; }
};

// A tap target, usually full-screen: reacts to the press itself, as mashing needs.
class TapTarget : public Widget {
public:
    std::vector<std::function<void()>> onPress;
    std::vector<std::function<void()>> onRelease;
    void press();
    [[nodiscard]] bool takesTaps() const override { return true; }
};

enum class TextAlign { Left, Centre, Right };

// The plain text widget.
class TextLabel : public Widget {
public:
    std::string text;
    float fontSize = 24;   // pixels
    Vec4 color{1, 1, 1, 1};
    TextAlign align = TextAlign::Centre;
};

// The second kind of text widget (outlined display text).
class TextBlock : public Widget {
public:
    std::string text;
    float fontSize = 32;
    Vec4 color{1, 1, 1, 1};
    Vec4 outline{0, 0, 0, 1};
    TextAlign align = TextAlign::Centre;
};

// Delivers one pointer event to the widgets of `world` (the world calls this in its input stage).
void deliverPointerEvent(World& world, const InputEvent& event);
// Offers the back key to the topmost layer: a screen cover takes it, a covering layer with a back
// button presses it. False when no layer took it: the game reads the key.
bool deliverBackKey(World& world);
// Whether a layer would take the back key now (a screen cover, or a covering layer's back button)
// rather than the game.
[[nodiscard]] bool backKeyTakenByLayer(const World& world);
// Whether a screen cover (a full-screen advert) is up over every canvas now.
[[nodiscard]] bool screenCovered(const World& world);

// Widgets that would take a tap now, topmost last (for the autoplayer and the window's hover). A
// widget whose centre lies under a visible panel that blocks taps is left out: it is out of reach,
// as is every widget beneath a covering layer, and everything while a screen cover is up.
struct TapCandidate {
    Widget* widget;
    int sortOrder;
    int drawIndex;
};
std::vector<TapCandidate> tappableWidgets(const World& world);
// The same into a buffer the caller keeps (no allocation once it has grown).
void tappableWidgets(const World& world, std::vector<TapCandidate>& out);
// Widgets that take taps, block them or cover the screen now, topmost last: what a tap looks
// through, top down.
void tapLayers(const World& world, std::vector<TapCandidate>& out);
// The widget a tap at `p` (screen pixels) would act on now, as a tap is routed; null when it
// would act on none.
Widget* widgetTakingTapAt(const World& world, Vec2 p);
// A control's touch area: its drawn rectangle grown to the input's smallest touch size, short of
// where a neighbour's would begin (two controls' areas never overlap: a pair whose grown areas
// would is cut at the middle of the gap between their drawings). Covering layers keep their own
// rectangle. Without a smallest touch size every area is the drawing.
struct TouchArea {
    Widget* widget;
    Vec2 min, max;   // screen pixels
};
// The touch areas of the widgets that take taps now, as tappableWidgets lists them.
std::vector<TouchArea> touchAreas(const World& world);

// Every visible widget in drawing order (canvas order, then hierarchy order); widgets under no
// canvas are not drawn and not listed.
std::vector<Widget*> widgetsInDrawOrder(const World& world);

}   // namespace fc
