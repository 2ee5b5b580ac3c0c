// A 64-bit FNV-1a fold of what a runner can tell apart from one moment to the next (the widgets
// that can be tapped, the battle phase, the picks): equal values, the same moment.
#pragma once
#include <cstdint>

namespace frontend {

class StateHash {
public:
    void mix(std::uint64_t v) { h_ = (h_ ^ v) * kPrime; }
    [[nodiscard]] std::uint64_t value() const { return h_; }

private:
    static constexpr std::uint64_t kOffsetBasis = 0xcbf29ce484222325ull;
    static constexpr std::uint64_t kPrime = 0x100000001b3ull;
    std::uint64_t h_ = kOffsetBasis;
};

}   // namespace frontend
