// Pictures are names: the window draws each as a rounded rectangle in a colour chosen from words
// in its name (red punch, green kick, yellow energy ...; other names get a light tint of their
// own), with a short symbol for names that ask for one. The image's colour multiplies it, as a
// tint multiplies a sprite.
#pragma once
#include <string>
#include <string_view>

#include "platform/Math.h"

namespace frontend {

struct PictureLook {
    fc::Vec4 color;          // before the image's tint
    std::string glyph;       // UTF-8; empty: none
    float cornerRadius;      // fraction of the shorter side, 0..0.5
};

[[nodiscard]] PictureLook lookOfPicture(std::string_view picture);

}  // namespace frontend
