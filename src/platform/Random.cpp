#include "platform/Random.h"

namespace fc {
namespace {
struct State {
    std::uint64_t s[4] = {0, 0, 0, 0};
    std::uint64_t seed = 0;
};
State& state() {
    static State st = [] {
        State x;
        return x;
    }();
    return st;
}
std::uint64_t splitmix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
struct Seeder {
    Seeder() { Random::seed(1); }
} seeder;
}  // namespace

void Random::seed(std::uint64_t seed) {
    State& st = state();
    st.seed = seed;
    std::uint64_t x = seed;
    for (auto& v : st.s) v = splitmix(x);
}

std::uint64_t Random::currentSeed() { return state().seed; }

std::uint64_t Random::next64() {
    auto& s = state().s;
    const std::uint64_t result = rotl(s[1] * 5, 7) * 9;
    const std::uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = rotl(s[3], 45);
    return result;
}

int Random::range(int low, int high) {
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

float Random::value() {
    // 24 random bits, scaled so that both 0 and 1 can come out.
    return static_cast<float>(next64() >> 40) / static_cast<float>((1u << 24) - 1);
}

float Random::rangeFloat(float low, float high) { return low + (high - low) * value(); }

glm::vec3 Random::insideUnitSphere() {
    for (;;) {
        glm::vec3 p(rangeFloat(-1, 1), rangeFloat(-1, 1), rangeFloat(-1, 1));
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) return p;
    }
}

}  // namespace fc
