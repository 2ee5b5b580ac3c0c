#include "effects/fly.h"

#include "platform/GameObject.h"

namespace {
constexpr float kFlyStep = -0.4f;   // units along its own depth axis, each frame
}   // namespace

void fly::frameUpdate() { transform().translate(transform().rotation() * fc::Vec3(0, 0, kFlyStep)); }
