// The window's font atlas as baked when the game was built (bake/BakeWindowFont.cpp writes it,
// the build puts its bytes into the program), so a first launch reads it in a moment instead of
// baking it before its first frame. Empty in a build that could not bake it (no font files on the
// building machine) and in the browser's, which downloads its own: Font::load() does then.
#pragma once
#include <cstdint>
#include <span>

namespace frontend {

[[nodiscard]] std::span<const std::uint8_t> bakedWindowFont();

}   // namespace frontend
