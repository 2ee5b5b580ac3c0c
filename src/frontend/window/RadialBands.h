// Full-screen effects drawn as triangles that carry an alpha at each corner, instead of a formula
// worked out for every pixel: on a software rasteriser such an effect costs what its fragment
// shader costs, a million times a frame. The shapes are bands between rings around a centre over
// spans of angle (ellipses on screen: the units are half the rectangle's width and height), with
// an alpha at each ring, linear between rings, cut to a rectangle. The vignette and the speed lines
// are made of them.
#pragma once
#include <vector>

#include "platform/Math.h"

namespace frontend {

struct AngleSpan {
    float from, to;   // radians, counter-clockwise from +x, as atan2 gives them (-pi..pi)
};
struct RadialStop {
    float radius, alpha;
};
struct ShadedPoint {
    fc::Vec2 at;   // in units of the half size, from the centre
    float alpha;
};

// Appends triangles (three points each) covering `spans` between the first and the last of
// `stops` (rising radii), cut to the box `lo`..`hi`; bands whose alpha is 0 at both rings are
// left out.
void addRadialBands(const std::vector<AngleSpan>& spans, const std::vector<RadialStop>& stops, fc::Vec2 lo, fc::Vec2 hi,
                    std::vector<ShadedPoint>& out);

// The camera's vignette over the box -1..1: alpha smoothstep(0.55, 1.45, radius).
[[nodiscard]] std::vector<ShadedPoint> vignetteTriangles();
// Speed lines over the box `lo`..`hi` (of the rectangle's half size, so -1..1 is the rectangle):
// streaks on a fixed scatter of the rays (38 to a radian), clear in the middle, alpha
// smoothstep(0.3, 1.1, radius).
[[nodiscard]] std::vector<ShadedPoint> speedLineTriangles(fc::Vec2 lo, fc::Vec2 hi);

// The formulas the triangles follow, for tests: alpha at `q`, 0 where nothing is drawn.
[[nodiscard]] float vignetteAlpha(fc::Vec2 q);
[[nodiscard]] float speedLineAlpha(fc::Vec2 q);

}   // namespace frontend
