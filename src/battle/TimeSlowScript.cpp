#include "battle/TimeSlowScript.h"

#include "platform/World.h"

namespace {
constexpr float kSlowScale = 0.5f;
constexpr float kFullScale = 1.0f;
}   // namespace

void TimeSlowScript::becameActive() { startSequence(Slowing()); }

void TimeSlowScript::becameInactive() {
    // Hidden in the middle of the moment: its sequence ends here, so the game would otherwise
    // stay slowed for good.
    if (slowing_) world().setTimeScale(kFullScale);
    slowing_ = false;
}

fc::Sequence TimeSlowScript::Slowing() {
    slowing_ = true;
    world().setTimeScale(kSlowScale);
    co_await fc::waitSeconds(waitTime);
    world().setTimeScale(kFullScale);
    slowing_ = false;
}
