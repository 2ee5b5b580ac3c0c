// The flipping card draw of the hero, partner and after-win screens. The cards flip fast until the
// player stops them; then each flip waits the interval grown so far, so the flips come ever
// slower, and the flip whose interval has reached the settled interval is the last: the draw has
// settled on it (about two seconds and a dozen flips after the stop). The draw keeps the phase and
// the timing and asks for the flip sound; the screen draws the values and shows the pictures when
// a step says a flip is due, and runs its own settling once the last flip has come.
#pragma once
#include "platform/ClassWide.h"
#include "signals/SoundRequests.h"

class SlowingDraw {
public:
    // The draw's numbers and sound; the defaults are the cards' pace on every screen.
    struct Pace {
        float InitialSpeed = 0.05f;   // s between the fast phase's flips, and the first slowing interval
        float slowingRate = 0.2f;     // growth of the slowing interval per second once stopped
        float settledSpeed = 0.4f;    // s: the slowing flip at this interval or more is the last
        float settleWait = 0.1f;      // s from the last flip to the settled card shown for good
        fc::ClassWide<bool>* flipSound = &SoundRequests::FlipCardOn;   // asked for on every slowing flip
    };

    // What a step of the draw asks of the screen.
    enum class Flip {
        None,      // no flip this step
        Fast,      // a flip of the fast phase
        Slowing,   // a flip of the slowing phase
        Last,      // the slowing phase's last flip: the draw has settled on it
    };

    SlowingDraw();
    explicit SlowingDraw(const Pace& pace);

    // Advances the draw by `dt` seconds and tells which flip, if any, is due.
    [[nodiscard]] Flip step(float dt);

    // A new draw flipping fast, its first flip one fast interval away.
    void open();
    // Flipping fast again, the timer where it stands (a settled draw flips at its next step).
    void restart();
    // The next step flips, whatever the phase.
    void flipAtNextStep() { fastimer = 0; }
    // The player stops the flipping: the slowing phase begins.
    void stop() { stopped = true; }
    // Settled at once, without slowing: a card chosen directly, or nothing to draw.
    void settleNow();

    [[nodiscard]] bool isStopped() const { return stopped; }
    [[nodiscard]] bool hasSettled() const { return isStatic; }
    [[nodiscard]] const Pace& pace() const { return pace_; }

private:
    [[nodiscard]] Flip stepFast(float dt);
    [[nodiscard]] Flip stepSlowing(float dt);

    Pace pace_;
    bool stopped = false;    // the flipping was stopped (or the draw settled at once)
    bool isStatic = false;   // the draw has settled
    float fastimer;          // s until the next flip
    float slowingSpeed;      // s the next slowing flip waits; grows while stopped
};
