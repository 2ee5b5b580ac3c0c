#include "frontend/window/ParticleSim.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/GameObject.h"

namespace frontend {
namespace {
constexpr std::size_t kMaxParticlesPerEffect = 256;
constexpr float kDrag = 1.5f;         // per second: sparks slow down as they fade
constexpr float kFadeInFrom = 0.3f;   // a spark's share of its alpha when it is born; full within an eighth of its life
constexpr float kShortestLife = 0.6f, kLifeSpread = 0.4f;   // shares of the effect's lifetime: 0.6 .. 1

// xorshift32 with its usual shifts; its top 24 bits as 0..1
constexpr int kShiftA = 13, kShiftB = 17, kShiftC = 5;
constexpr float kUnitScale = 16777216.0f;   // 2^24
// each effect's generator seeded by a linear congruential step with the common 32-bit constants
constexpr std::uint32_t kSeedMultiplier = 1664525u, kSeedIncrement = 1013904223u;
}   // namespace

float ParticleSim::random(State& s) {
    // xorshift32: small, fast and the same on every machine
    s.rng ^= s.rng << kShiftA;
    s.rng ^= s.rng >> kShiftB;
    s.rng ^= s.rng << kShiftC;
    return static_cast<float>(s.rng >> 8) / kUnitScale;
}

void ParticleSim::step(const std::vector<fc::ParticleEffect*>& effects, float dt) {
    ++steps_;
    billboards_.clear();
    for (fc::ParticleEffect* e : effects) {
        auto [it, fresh] = states_.try_emplace(e);
        State& s = it->second;
        if (fresh || !s.effect) {
            s = State{};
            s.effect = fc::Ref<fc::ParticleEffect>(e);
            nextSeed_ = nextSeed_ * kSeedMultiplier + kSeedIncrement;
            s.rng = nextSeed_ | 1u;
        }
        s.lastStep = steps_;
        if (e->playCount() != s.seenPlays) {   // played again: emission starts over
            s.seenPlays = e->playCount();
            s.emitTime = 0;
            s.pending = 0;
        }
        // emission: a looping effect emits while it plays, a one-shot for one lifetime
        const bool emitting = e->isPlaying() && (e->loop || s.emitTime < e->lifetime);
        if (emitting && dt > 0) {
            s.emitTime += dt;
            s.pending += e->rate * dt;
            const fc::Vec3 origin = e->transform().position();
            while (s.pending >= 1) {
                s.pending -= 1;
                if (s.particles.size() >= kMaxParticlesPerEffect) continue;
                // a direction inside the unit sphere by rejection, then scaled by the spread
                fc::Vec3 d;
                do d = fc::Vec3(random(s), random(s), random(s)) * 2.0f - 1.0f;
                while (glm::dot(d, d) > 1.0f);
                const float life = e->lifetime * (kShortestLife + kLifeSpread * random(s));
                s.particles.push_back(Particle{origin, d * e->spread, 0.0f, life});
            }
        }
        // motion and ageing
        const float keep = std::exp(-kDrag * dt);
        for (Particle& p : s.particles) {
            p.age += dt;
            p.position += p.velocity * dt;
            p.velocity *= keep;
        }
        std::erase_if(s.particles, [](const Particle& p) { return p.age >= p.life; });
        for (const Particle& p : s.particles) {
            const float t = p.age / p.life;
            fc::Vec4 c = e->color;
            c.a *= (1 - t) * std::min(1.0f, t * 8 + kFadeInFrom);
            billboards_.push_back(Billboard{p.position, e->size * (1.0f - 0.5f * t), c});
        }
    }
    // effects that are gone or hidden lose their particles
    std::erase_if(states_, [&](const auto& kv) { return kv.second.lastStep != steps_; });
}

}   // namespace frontend
