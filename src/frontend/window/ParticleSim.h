// Particles of the particle effects, simulated by the renderer from each effect's rate, lifetime,
// size and spread. Deterministic: the same effects stepped by the same frame times give the same
// particles (each effect draws from its own generator, seeded in the order effects appear).
#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Render.h"

namespace frontend {

struct Billboard {
    fc::Vec3 position;
    float size;       // world units, full width
    fc::Vec4 color;   // alpha fades over the particle's life
};

class ParticleSim {
public:
    // Advances every effect in `effects` by `dt` scaled seconds; effects not listed are dropped.
    void step(const std::vector<fc::ParticleEffect*>& effects, float dt);
    // The live particles, for drawing.
    [[nodiscard]] const std::vector<Billboard>& billboards() const { return billboards_; }
    [[nodiscard]] std::size_t effectCount() const { return states_.size(); }

private:
    struct Particle {
        fc::Vec3 position, velocity;
        float age, life;
    };
    struct State {
        fc::Ref<fc::ParticleEffect> effect;
        std::vector<Particle> particles;
        float pending = 0;    // particles owed to the emission rate
        float emitTime = 0;   // seconds emitted since the last play
        int seenPlays = 0;
        std::uint32_t rng = 1;
        std::uint64_t lastStep = 0;
    };
    float random(State& s);   // [0, 1)

    std::unordered_map<const fc::ParticleEffect*, State> states_;
    std::vector<Billboard> billboards_;
    std::uint32_t nextSeed_ = 0x9e3779b9u;
    std::uint64_t steps_ = 0;
};

}   // namespace frontend
