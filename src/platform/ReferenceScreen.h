// The screen the game is authored for: UI widgets are laid out in these pixels (origin
// bottom-left, y up) and the canvas scaler maps them onto the real screen; the runners start a
// world, a window and a replayed input log at this size.
#pragma once

namespace fc {

struct PixelSize {
    int width = 0;    // pixels
    int height = 0;   // pixels
};

inline constexpr PixelSize kReferenceScreen{1280, 720};

}   // namespace fc
