// Random numbers: xoshiro256** seeded through splitmix64, the same numbers on every machine. The
// game's generator is its world's (World::random(), seeded by the world's settings); a stream of
// its own is for draws that must not disturb the game's (the autoplayer's "person").
#pragma once
#include <cstdint>
#include <glm/vec3.hpp>

namespace fc {

class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 1) { reseed(seed); }
    void reseed(std::uint64_t seed);
    [[nodiscard]] std::uint64_t seed() const { return seed_; }
    std::uint64_t next64();
    // Uniform integer in [low, high); high <= low gives low.
    int range(int low, int high);
    // Uniform float in [low, high] (inclusive, as a float range usually is).
    float rangeFloat(float low, float high);
    // Uniform float in [0, 1].
    float value();
    // A point inside the unit sphere.
    glm::vec3 insideUnitSphere();

private:
    std::uint64_t s_[4] = {0, 0, 0, 0};
    std::uint64_t seed_ = 0;
};

}   // namespace fc
