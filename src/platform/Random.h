// The one shared, seedable random generator. Every draw in the game goes through it, so a seed
// decides a whole run. xoshiro256** seeded through splitmix64: the same numbers on every machine.
#pragma once
#include <cstdint>
#include <glm/vec3.hpp>

namespace fc {

class Random {
public:
    static void seed(std::uint64_t seed);
    [[nodiscard]] static std::uint64_t currentSeed();
    // Uniform integer in [low, high); high <= low gives low.
    static int range(int low, int high);
    // Uniform float in [low, high] (inclusive, as a float range usually is).
    static float rangeFloat(float low, float high);
    // Uniform float in [0, 1].
    static float value();
    // A point inside the unit sphere.
    static glm::vec3 insideUnitSphere();
    static std::uint64_t next64();
};

}  // namespace fc
