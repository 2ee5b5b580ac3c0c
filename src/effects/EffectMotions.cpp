/*
 * Moves, scrolls and shrinks effect objects frame by frame, and creates one child per activation
 * for the two spawners. The fly step is fixed per frame, while the scroll and the shrink follow
 * world time.
 */
#include "effects/EffectMotions.h"

#include "effects/Spawning.h"
#include "platform/World.h"

namespace {
constexpr float kFlyStep = -0.4f;     // units along its own depth axis, each frame
constexpr float kShrinkRate = 0.8f;   // width scale per second
}   // namespace

void fly::frameUpdate() { transform().translate(transform().rotation() * fc::Vec3(0, 0, kFlyStep)); }

void UvScroll::beforeFirstFrame() { rend = getComponent<fc::MeshRenderer>(); }

void UvScroll::frameUpdate() {
    fc::MeshRenderer* r = rend.get();
    if (!r || !r->material) return;
    const float t = static_cast<float>(world().time());
    // Computed from total time instead of accumulated: at speed 0.5 and time 3 the offset is -1.5.
    r->material->textureOffset = fc::Vec2(-t * scrollSpeed_u, -t * scrollSpeed_v);
}

void BlowingUpParticles::becameActive() {
    matTrans = &gameObject();
    reducedScale = 0;
}

void BlowingUpParticles::frameUpdate() {
    // The test precedes the step, so the scale stops at or slightly past -1.
    if (reducedScale > -1) reducedScale -= kShrinkRate * world().deltaTime();
    transform().localScale = fc::Vec3(reducedScale, 1, 1);
}

void IronChestSpawner::becameActive() { spawning::asChild(*this, whatToSpawn, "IronChestSpawner"); }

void DragonBreath::becameActive() { spawning::asChild(*this, Breath, "DragonBreath"); }
