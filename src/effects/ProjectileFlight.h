// The flight shared by the attack projectiles: each frame a projectile covers a fixed fraction
// (speed times frame time) of its remaining distance to the target, and arrival is judged by
// depth alone, the position along the stage's depth direction.
#pragma once
#include "platform/GameObject.h"
#include <glm/gtc/constants.hpp>

#include "platform/Math.h"

namespace fc::flight {

// How close in depth a projectile has to be to count as arrived.
inline constexpr float kArrivalDepth = 0.5f;

[[nodiscard]] inline float depthOf(const Vec3& worldPosition, const Vec3& depthAxis) {
    return glm::dot(worldPosition, depthAxis);
}

// Moves `self` one step towards `target`: the interpolation factor is clamped to 1, so a long
// frame lands it on the target.
inline void approach(Transform& self, const Vec3& target, float speed, float dt) {
    const Vec3 at = self.position();
    if (at != target) self.setPosition(glm::mix(at, target, glm::clamp(speed * dt, 0.0f, 1.0f)));
}

// Faces away from the greater depth: identity when in front of the target, half a turn when
// behind it, unchanged level with it.
inline void face(Transform& self, float depth, float targetDepth) {
    if (depth > targetDepth) self.localRotation = Quat(1, 0, 0, 0);
    else if (depth < targetDepth) self.localRotation = glm::angleAxis(glm::pi<float>(), Vec3(0, 1, 0));
}

// One frame of flight: a step towards the target, then facing; true once it has arrived in depth.
[[nodiscard]] inline bool flyTowards(Transform& self, const Vec3& target, float speed, float dt,
                                     const Vec3& depthAxis) {
    approach(self, target, speed, dt);
    const float depth = depthOf(self.position(), depthAxis);
    const float targetDepth = depthOf(target, depthAxis);
    face(self, depth, targetDepth);
    return glm::abs(depth - targetDepth) <= kArrivalDepth;
}

}   // namespace fc::flight
