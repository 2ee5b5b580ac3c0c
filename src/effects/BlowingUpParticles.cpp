/*
 * Drives an object's x scale downwards from 0, starting over at each activation.
 */
#include "effects/BlowingUpParticles.h"

#include "platform/World.h"

namespace {
constexpr float kShrinkRate = 0.8f;   // width scale per second
}   // namespace

void BlowingUpParticles::becameActive() {
    matTrans = &gameObject();
    reducedScale = 0;
}

void BlowingUpParticles::frameUpdate() {
    // The test comes before the step, so the end value can pass -1: with 0.1 s frames each step is
    // 0.08 and it stops at -1.04.
    if (reducedScale > -1) reducedScale -= kShrinkRate * world().deltaTime();
    transform().localScale = fc::Vec3(reducedScale, 1, 1);
}
