// Vector and rotation helpers the game uses: clamped interpolation, move-towards, look-at, and
// rotations built from Euler angles in degrees.
#pragma once
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace fc {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;

inline Quat identityRotation() { return Quat(1, 0, 0, 0); }
inline Quat eulerDegrees(float x, float y, float z) { return Quat(glm::radians(Vec3(x, y, z))); }
inline Vec3 toEulerDegrees(const Quat& q) { return glm::degrees(glm::eulerAngles(q)); }

// The very bits, not the values: -0 and 0 differ here, and a NaN is the same as its own copy.
inline bool sameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }
inline bool sameBits(const Vec3& a, const Vec3& b) {
    return sameBits(a.x, b.x) && sameBits(a.y, b.y) && sameBits(a.z, b.z);
}
inline bool sameBits(const Quat& a, const Quat& b) {
    return sameBits(a.w, b.w) && sameBits(a.x, b.x) && sameBits(a.y, b.y) && sameBits(a.z, b.z);
}

inline float clamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }
inline float lerpClamped(float a, float b, float t) { return a + (b - a) * clamp01(t); }
inline Vec3 lerpClamped(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * clamp01(t); }
inline Quat slerpClamped(const Quat& a, const Quat& b, float t) {
    return glm::normalize(glm::slerp(glm::normalize(a), glm::normalize(b), clamp01(t)));
}
inline Quat lerpRotationClamped(const Quat& a, const Quat& b, float t) {
    return glm::normalize(
        glm::lerp(glm::normalize(a), glm::dot(a, b) < 0 ? -glm::normalize(b) : glm::normalize(b), clamp01(t)));
}
inline float distance(const Vec3& a, const Vec3& b) { return glm::length(a - b); }
inline Vec3 moveTowards(const Vec3& from, const Vec3& to, float maxStep) {
    const Vec3 d = to - from;
    const float len = glm::length(d);
    if (len <= maxStep || len == 0.0f) return to;
    return from + d / len * maxStep;
}
inline float moveTowards(float from, float to, float maxStep) {
    if (std::fabs(to - from) <= maxStep) return to;
    return from + (to > from ? maxStep : -maxStep);
}
// The rotation whose forward (+z) axis points along `forward`, with +y kept as close to `up` as it can.
inline Quat lookRotation(const Vec3& forward, const Vec3& up = Vec3(0, 1, 0)) {
    if (glm::length(forward) < 1e-6f) return identityRotation();
    const Vec3 f = glm::normalize(forward);
    Vec3 r = glm::cross(up, f);
    if (glm::length(r) < 1e-6f) r = glm::cross(Vec3(1, 0, 0), f);
    r = glm::normalize(r);
    const Vec3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);
    return glm::normalize(glm::quat_cast(m));
}

}   // namespace fc
