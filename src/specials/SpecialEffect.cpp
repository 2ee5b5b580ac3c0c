/*
 * Gives the specials' effects their homing step, facing, impact and delayed removal. A subclass
 * calls homingStep each frame and, when it returns true, reports the hit, shows the impact and
 * removes itself.
 */
#include "specials/SpecialEffect.h"

#include <glm/gtc/constants.hpp>

#include "platform/World.h"
#include "signals/EnemyHitRequests.h"
#include "staging/TestShake.h"

namespace {
constexpr float kHitDepth = 0.5f;
constexpr float kWideHitDepth = 1.0f;
constexpr float kDestroySeconds = 0.1f;   // the effect outlives its last hit by this much
}   // namespace

fc::Sequence SpecialEffect::SetToDestroy() {
    co_await fc::waitSeconds(kDestroySeconds);
    co_await fc::endOfFrame();
    gameObject().destroy();
}

void SpecialEffect::faceTarget(const fc::Vec3& target, Facing facing) {
    // Only the distance along depthAxis decides the facing; at equal depth the rotation is left as
    // it is.
    const float depth = glm::dot(transform().position(), depthAxis);
    const float targetDepth = glm::dot(target, depthAxis);
    fc::Quat turn;
    if (depth > targetDepth) turn = fc::Quat(1, 0, 0, 0);
    else if (depth < targetDepth) turn = fc::Quat(0, 0, 1, 0);   // half a turn about the vertical
    else return;
    if (facing == Facing::Local) transform().localRotation = turn;
    else if (facing == Facing::World) transform().setRotation(turn);
}

bool SpecialEffect::homingStep(const fc::Vec3& target, float speed, Facing facing, bool wideHit) {
    const fc::Vec3 at = transform().position();
    // Covers speed times frame time of the remaining way: 10 units off, at speed 6 and 0.02 s, it
    // moves 1.2 and leaves 8.8. The clamp keeps a long frame from overshooting.
    if (at != target)
        transform().setPosition(glm::mix(at, target, glm::clamp(speed * world().deltaTime(), 0.0f, 1.0f)));
    if (facing == Facing::LocalIdentity) transform().localRotation = fc::Quat(1, 0, 0, 0);
    else faceTarget(target, facing);
    const float delta = glm::abs(glm::dot(transform().position() - target, depthAxis));
    // The narrow test includes 0.5 but not 0; the wide one includes 0 but not 1.0.
    return wideHit ? delta < kWideHitDepth : (delta > 0 && delta <= kHitDepth);
}

void SpecialEffect::showImpact() {
    // homingStep can report a hit again before the effect is destroyed, so impactShown_ keeps the
    // burst to one.
    if (!impact || impactShown_) return;
    impactShown_ = true;
    world().instantiateAt(impact->name, transform().position(), fc::Quat(1, 0, 0, 0));
}

void SpecialEffect::hitWithShake() {
    EnemyHitRequests::specialEnemyHit = true;
    TestShake::boomShakeOn = true;
}
