// FNV-1a, the hash the window keys its sounds' voices, its pictures' tints and its font cache by.
#pragma once
#include <cstdint>
#include <string_view>

namespace frontend {

constexpr std::uint32_t kFnv32Offset = 2166136261u, kFnv32Prime = 16777619u;
constexpr std::uint64_t kFnv64Offset = 14695981039346656037ull, kFnv64Prime = 1099511628211ull;

// The 32-bit hash of a name.
inline std::uint32_t fnv1a32(std::string_view s) {
    std::uint32_t h = kFnv32Offset;
    for (char c : s) h = (h ^ static_cast<unsigned char>(c)) * kFnv32Prime;
    return h;
}

}   // namespace frontend
