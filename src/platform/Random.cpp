#include "platform/Random.h"

namespace fc {
namespace {
// The published constants and shifts of splitmix64 and xoshiro256**.
// NOLINTBEGIN(readability-magic-numbers)
std::uint64_t splitmix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}   // namespace

void RandomStream::reseed(std::uint64_t seed) {
    seed_ = seed;
    std::uint64_t x = seed;
    for (auto& v : s_) v = splitmix(x);
}

std::uint64_t RandomStream::next64() {
    const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}
// NOLINTEND(readability-magic-numbers)

int RandomStream::range(int low, int high) {
    if (high <= low) return low;
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low);
    // Rejection keeps the draw uniform for spans that do not divide 2^64.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t r;
    do {
        r = next64();
    } while (r >= limit);
    return static_cast<int>(low + static_cast<std::int64_t>(r % span));
}

float RandomStream::value() {
    // 24 random bits (all a float holds exactly), scaled so that both 0 and 1 can come out.
    constexpr int kBits = 24;
    return static_cast<float>(next64() >> (64 - kBits)) / static_cast<float>((1u << kBits) - 1);
}

float RandomStream::rangeFloat(float low, float high) { return low + (high - low) * value(); }

glm::vec3 RandomStream::insideUnitSphere() {
    for (;;) {
        glm::vec3 p(rangeFloat(-1, 1), rangeFloat(-1, 1), rangeFloat(-1, 1));
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) return p;
    }
}

}   // namespace fc
