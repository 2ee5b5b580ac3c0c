// Pictures are names. A character's picture (card, icon, large portrait: content/CharacterPictures.h)
// is rendered from the character's model by `CharacterPictures`. Every other name is a symbol of
// the window's own, chosen from words in the name: a rounded rectangle in a colour (red punch,
// green kick, yellow energy ...) with a short glyph for names that ask for one, a ring (gauges,
// the tap hint), or a shield (the shield screens' halves, the met shields and their outlines).
// The image's colour multiplies it, as a tint multiplies a sprite.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "content/CharacterPictures.h"
#include "platform/Math.h"

namespace frontend {

enum class PictureShape {
    Rect,         // rounded rectangle
    Ring,         // a circle's rim, `hollow` of the shorter side thick
    Shield,       // a heater shield filling the rectangle
    ShieldLeft,   // the left half of that shield (the rest of the rectangle stays empty)
    ShieldRight,
    SpeedLines,   // streaks rushing out from the middle, over the whole rectangle
};

struct PictureLook {
    fc::Vec4 color{1, 1, 1, 1};   // before the image's tint
    std::string glyph;            // UTF-8; empty: none
    float cornerRadius = 0;       // fraction of the shorter side, 0..0.5
    PictureShape shape = PictureShape::Rect;
    float hollow = 0;     // > 0: only a rim this fraction of the shorter side thick
    float softEdge = 0;   // > 0: the edge fades over this fraction of the shorter side (a glow)
    std::optional<content::CharacterPicture> character;   // set: drawn from the character's model
    bool placeholder = false;                             // no rule knows the name: a tint of its own stands in
};

[[nodiscard]] PictureLook lookOfPicture(std::string_view picture);
// A rounded rectangle in a colour, nothing else.
[[nodiscard]] PictureLook plainLook(fc::Vec4 color, float cornerRadius, std::string glyph = {});

}   // namespace frontend
