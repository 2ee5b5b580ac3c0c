// Full-screen effects that fade in with the distance from a centre: the vignette and the speed
// lines. Each is a few large triangles over where it shows (spans of angle around the centre, from
// a radius out past the rectangle, cut to it) and a fade worked out for each pixel from the
// distance alone (ellipses on screen: the units are half the rectangle's width and height). On a
// software rasteriser a triangle costs its set-up and the ragged blocks along its edges, so few
// large ones are cheaper than many small ones that carry the fade in their corners.
#pragma once
#include <vector>

#include "platform/Math.h"

namespace frontend {

struct AngleSpan {
    float from, to;   // radians, counter-clockwise from +x, as atan2 gives them (-pi..pi)
};
// The alpha at distance r: smoothstep(from, to, r).
struct RadialFade {
    float from, to;
};
struct RadialShape {
    std::vector<fc::Vec2> triangles;   // three points each, in units of the half size, from the centre
    RadialFade fade;
};

// Appends triangles covering `spans` from the radius `inner` (at least: the chords run inside it)
// out past every corner of the box `lo`..`hi`, cut to the box.
void addRadialSpans(const std::vector<AngleSpan>& spans, float inner, fc::Vec2 lo, fc::Vec2 hi,
                    std::vector<fc::Vec2>& out);

// The camera's vignette over the box -1..1: alpha smoothstep(0.55, 1.45, radius).
[[nodiscard]] RadialShape vignetteShape();
// Speed lines over the box `lo`..`hi` (of the rectangle's half size, so -1..1 is the rectangle):
// streaks on a fixed scatter of the rays (38 to a radian), clear in the middle, alpha
// smoothstep(0.3, 1.1, radius).
[[nodiscard]] RadialShape speedLineShape(fc::Vec2 lo, fc::Vec2 hi);

// The formulas the shapes follow, for tests: alpha at `q`, 0 where nothing is drawn.
[[nodiscard]] float vignetteAlpha(fc::Vec2 q);
[[nodiscard]] float speedLineAlpha(fc::Vec2 q);
[[nodiscard]] float fadeAt(const RadialFade& fade, float radius);

}   // namespace frontend
