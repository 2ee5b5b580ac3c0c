/*
 * Counts one timer down to each flip: at a fixed interval until stop(), then at an interval that
 * grows with time, until the flip that reaches the settled interval raises isStatic.
 */
#include "selection/SlowingDraw.h"

#include "signals/SoundRequests.h"

SlowingDraw::SlowingDraw() : SlowingDraw(Pace{}) {}

SlowingDraw::SlowingDraw(const Pace& pace)
    : pace_(pace), fastimer(pace.InitialSpeed), slowingSpeed(pace.InitialSpeed) {}

SlowingDraw::Flip SlowingDraw::step(float dt) { return stopped ? stepSlowing(dt) : stepFast(dt); }

SlowingDraw::Flip SlowingDraw::stepFast(float dt) {
    fastimer -= dt;
    if (fastimer > 0) return Flip::None;
    fastimer = pace_.InitialSpeed;
    return Flip::Fast;
}

// Each flip waits the interval grown so far; the first at the settled interval is the last.
SlowingDraw::Flip SlowingDraw::stepSlowing(float dt) {
    if (isStatic) {
        fastimer = 0;
        return Flip::None;
    }
    // At the default pace the interval grows from 0.05 by 0.2 per second and reaches 0.4 after
    // 1.75 s; the first flip due from then on is the last.
    slowingSpeed += dt * pace_.slowingRate;
    fastimer -= dt;
    if (fastimer > 0) return Flip::None;
    fastimer = slowingSpeed;
    if (pace_.flipSound) SoundRequests::play(*pace_.flipSound);
    if (slowingSpeed < pace_.settledSpeed) return Flip::Slowing;
    isStatic = true;
    return Flip::Last;
}

void SlowingDraw::open() {
    restart();
    fastimer = pace_.InitialSpeed;
}

void SlowingDraw::restart() {
    stopped = false;
    isStatic = false;
    slowingSpeed = pace_.InitialSpeed;
}

void SlowingDraw::settleNow() {
    stopped = true;
    isStatic = true;
}
