/*
 * Works out a piece's position, scale and rotation afresh from the seconds since activation, so
 * switching it on again restarts the motion.
 */
#include "specials/ShowMotion.h"

#include <cmath>

#include "platform/World.h"

namespace {
constexpr float kTurn = 6.2831853f;   // radians in a turn
}   // namespace

void ShowMotion::becameActive() {
    shown = 0;
    place();
}

void ShowMotion::frameUpdate() {
    shown += world().deltaTime();
    place();
}

void ShowMotion::place() {
    fc::Vec3 at = base;
    // With glideSpan 2 and phase 0.25 the piece starts 0.5 s ahead; at shown 1.5, fmod(2.0, 2) is
    // 0 and it is back at base.
    if (glide != fc::Vec3(0) && glideSpan > 0) at += glide * std::fmod(shown + phase * glideSpan, glideSpan);
    if (orbitRadius > 0) {
        const float closing = gather > 0 ? glm::clamp(1 - shown / gather, 0.0f, 1.0f) : 1.0f;
        const float a = kTurn * (orbitRate * shown + phase);
        at += fc::Vec3(std::cos(a) * orbitDepth, std::sin(a), 0) * (orbitRadius * closing);
    }
    // With delay 0.5, reach 10 and a depth of 5, growth starts at 1.0 s; at shown 1.04 and growIn
    // 0.08 the piece has half its size.
    const float since = shown - delay - (reach > 0 ? glm::max(at.z, 0.0f) / reach : 0.0f);
    float grow = growIn > 0 ? glm::clamp(since / growIn, 0.0f, 1.0f) : (since >= 0 ? 1.0f : 0.0f);
    if (pulse != 0) grow *= 1 + pulse * std::sin(kTurn * (pulseRate * shown - phase));
    if (swellTime > 0) grow *= glm::mix(swellFrom, 1.0f, glm::clamp(shown / swellTime, 0.0f, 1.0f));
    auto& t = transform();
    t.localPosition = at;
    t.localScale = size * grow;
    t.localRotation = spin != 0 ? turn * glm::angleAxis(kTurn * spin * shown, fc::Vec3(0, 0, 1)) : turn;
}
