// Input as the game sees it: pointer presses and releases in screen pixels (origin bottom-left,
// y up), taps (a press and release at one point), and the back key. Events queued by a runner are
// delivered at the start of the next frame; the back key reads as "went down this frame" during
// that frame.
#pragma once
#include <functional>
#include <vector>

#include "platform/Handle.h"
#include "platform/Math.h"

namespace fc {

class Button;
class TapTarget;
class Widget;

enum class InputKind { PointerDown, PointerUp, Tap, BackKey };

struct InputEvent {
    InputKind kind;
    Vec2 position{0, 0};
};

class Input {
public:
    void queueTap(Vec2 p) { pending_.push_back({InputKind::Tap, p}); }
    void queuePointerDown(Vec2 p) { pending_.push_back({InputKind::PointerDown, p}); }
    void queuePointerUp(Vec2 p) { pending_.push_back({InputKind::PointerUp, p}); }
    void queueBackKey() { pending_.push_back({InputKind::BackKey, {}}); }

    [[nodiscard]] bool backKeyWentDown() const { return backDown_; }
    [[nodiscard]] int tapsThisFrame() const { return taps_; }
    [[nodiscard]] const std::vector<InputEvent>& deliveredThisFrame() const { return delivered_; }

    // The button or tap target a pointer went down on, until it comes up (held buttons).
    Ref<Button> pressedButton;
    Ref<TapTarget> pressedTarget;

    // Told of each widget a pointer event is about to act on (its press or click handlers), just
    // before they run: the monkey checks it against what a person sees on the screen.
    std::function<void(const InputEvent&, const Widget&)> tapWatch;

    // The smallest touch area a control gets, in screen pixels (a phone's thumb): a tap that falls
    // on no control's drawing reaches a control whose drawing, grown to this size where its
    // neighbours leave room, it lies in. Zero (the window, headless runs): a control takes taps on
    // its drawing alone.
    Vec2 minTouchSize{0, 0};

private:
    friend class World;
    std::vector<InputEvent> pending_;
    std::vector<InputEvent> delivered_;
    bool backDown_ = false;
    int taps_ = 0;
};

}   // namespace fc
