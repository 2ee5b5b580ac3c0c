#include "battle/TimeSlowScript.h"

#include "platform/World.h"

namespace {
constexpr float kSlowScale = 0.5f;
constexpr float kFullScale = 1.0f;
}  // namespace

void TimeSlowScript::becameActive() { startSequence(Slowing()); }

void TimeSlowScript::becameInactive() {
    // Hidden in the middle of the moment: its sequence ends here, so the game would otherwise
    // stay slowed for good.
    if (slowing_) fc::Time::setTimeScale(kFullScale);
    slowing_ = false;
}

fc::Sequence TimeSlowScript::Slowing() {
    slowing_ = true;
    fc::Time::setTimeScale(kSlowScale);
    co_await fc::waitSeconds(waitTime);
    fc::Time::setTimeScale(kFullScale);
    slowing_ = false;
}
