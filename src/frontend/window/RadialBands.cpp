#include "frontend/window/RadialBands.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace frontend {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kMaxSpanStep = 2 * kPi / 48;   // wider spans are cut so a ring's chord stays on it
constexpr float kRaysPerRadian = 38;
constexpr float kNoStreakBelow = 0.55f;   // a ray's hash under this leaves it clear: 45 in 100 rays streak
constexpr float kOuterMargin = 0.01f;     // how far past the box's corners the bands reach

// Where the vignette and the speed lines fade in (radii in half-sizes of the box, as smoothstep's
// edges), and in how many straight pieces their triangles follow the fade.
struct Fade {
    float from, to;
    int pieces;
};
constexpr Fade kVignetteFade{0.55f, 1.45f, 12}, kSpeedLineFade{0.3f, 1.1f, 10};

float smoothstep(float e0, float e1, float x) {
    const float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// Stops following smoothstep(e0, e1, r) in `steps` straight pieces, then level out to a radius
// past every corner of the box.
std::vector<RadialStop> smoothstepStops(float e0, float e1, int steps, float outer) {
    std::vector<RadialStop> stops;
    for (int i = 0; i <= steps; ++i) {
        const float r = e0 + (e1 - e0) * static_cast<float>(i) / static_cast<float>(steps);
        stops.push_back({r, smoothstep(e0, e1, r)});
    }
    if (outer > e1) stops.push_back({outer, 1});
    return stops;
}

// Past the farthest corner of the box, and past the chords of the spans' outer ends.
float outerRadius(fc::Vec2 lo, fc::Vec2 hi) {
    const fc::Vec2 far(std::max(std::fabs(lo.x), std::fabs(hi.x)), std::max(std::fabs(lo.y), std::fabs(hi.y)));
    return glm::length(far) / std::cos(kMaxSpanStep * 0.5f) + kOuterMargin;
}

// One side of the box: keeps the part of `poly` where `inside` holds.
template <typename Inside, typename Cross>
std::vector<ShadedPoint> clipSide(const std::vector<ShadedPoint>& poly, Inside inside, Cross cross) {
    std::vector<ShadedPoint> out;
    for (std::size_t i = 0; i < poly.size(); ++i) {
        const ShadedPoint& a = poly[i];
        const ShadedPoint& b = poly[(i + 1) % poly.size()];
        const bool ina = inside(a), inb = inside(b);
        if (ina) out.push_back(a);
        if (ina != inb) {
            const float t = cross(a, b);
            out.push_back({a.at + (b.at - a.at) * t, a.alpha + (b.alpha - a.alpha) * t});
        }
    }
    return out;
}

void addClippedTriangle(const std::array<ShadedPoint, 3>& tri, fc::Vec2 lo, fc::Vec2 hi,
                        std::vector<ShadedPoint>& out) {
    std::vector<ShadedPoint> poly(tri.begin(), tri.end());
    for (int axis = 0; axis < 2 && !poly.empty(); ++axis) {
        const float low = lo[axis], high = hi[axis];
        poly = clipSide(
            poly, [&](const ShadedPoint& p) { return p.at[axis] >= low; },
            [&](const ShadedPoint& a, const ShadedPoint& b) { return (low - a.at[axis]) / (b.at[axis] - a.at[axis]); });
        if (poly.empty()) break;
        poly = clipSide(
            poly, [&](const ShadedPoint& p) { return p.at[axis] <= high; },
            [&](const ShadedPoint& a, const ShadedPoint& b) {
                return (high - a.at[axis]) / (b.at[axis] - a.at[axis]);
            });
    }
    for (std::size_t i = 1; i + 1 < poly.size(); ++i) out.insert(out.end(), {poly[0], poly[i], poly[i + 1]});
}

// The streak of ray `ray`: a hash of its number, the same scatter the rays always had.
bool rayHasStreak(int ray) {
    const float h = std::sin(static_cast<float>(ray) * 12.9898f) * 43758.5453f;
    return h - std::floor(h) >= kNoStreakBelow;
}

}   // namespace

void addRadialBands(const std::vector<AngleSpan>& spans, const std::vector<RadialStop>& stops, fc::Vec2 lo, fc::Vec2 hi,
                    std::vector<ShadedPoint>& out) {
    for (const AngleSpan& span : spans) {
        const int pieces = std::max(1, static_cast<int>(std::ceil((span.to - span.from) / kMaxSpanStep)));
        for (int p = 0; p < pieces; ++p) {
            const float a0 = span.from + (span.to - span.from) * static_cast<float>(p) / static_cast<float>(pieces);
            const float a1 = span.from + (span.to - span.from) * static_cast<float>(p + 1) / static_cast<float>(pieces);
            const fc::Vec2 d0(std::cos(a0), std::sin(a0)), d1(std::cos(a1), std::sin(a1));
            for (std::size_t i = 0; i + 1 < stops.size(); ++i) {
                const RadialStop &in = stops[i], &outStop = stops[i + 1];
                if (in.alpha <= 0 && outStop.alpha <= 0) continue;
                const ShadedPoint p00{d0 * in.radius, in.alpha}, p01{d1 * in.radius, in.alpha};
                const ShadedPoint p10{d0 * outStop.radius, outStop.alpha}, p11{d1 * outStop.radius, outStop.alpha};
                addClippedTriangle({p00, p10, p11}, lo, hi, out);
                addClippedTriangle({p00, p11, p01}, lo, hi, out);
            }
        }
    }
}

std::vector<ShadedPoint> vignetteTriangles() {
    const fc::Vec2 lo(-1, -1), hi(1, 1);
    std::vector<ShadedPoint> out;
    addRadialBands({{-kPi, kPi}},
                   smoothstepStops(kVignetteFade.from, kVignetteFade.to, kVignetteFade.pieces, outerRadius(lo, hi)), lo,
                   hi, out);
    return out;
}

std::vector<ShadedPoint> speedLineTriangles(fc::Vec2 lo, fc::Vec2 hi) {
    // the rays with a streak, neighbours merged into one span
    std::vector<AngleSpan> spans;
    const int rays = static_cast<int>(std::ceil(2 * kPi * kRaysPerRadian));
    const auto edge = [](int ray) { return std::min(static_cast<float>(ray) / kRaysPerRadian - kPi, kPi); };
    for (int ray = 0; ray < rays; ++ray) {
        if (!rayHasStreak(ray)) continue;
        const int first = ray;
        while (ray + 1 < rays && rayHasStreak(ray + 1)) ++ray;
        spans.push_back({edge(first), edge(ray + 1)});
    }
    std::vector<ShadedPoint> out;
    addRadialBands(spans,
                   smoothstepStops(kSpeedLineFade.from, kSpeedLineFade.to, kSpeedLineFade.pieces, outerRadius(lo, hi)),
                   lo, hi, out);
    return out;
}

float vignetteAlpha(fc::Vec2 q) { return smoothstep(kVignetteFade.from, kVignetteFade.to, glm::length(q)); }

float speedLineAlpha(fc::Vec2 q) {
    const int ray = static_cast<int>(std::floor((std::atan2(q.y, q.x) + kPi) * kRaysPerRadian));
    return rayHasStreak(ray) ? smoothstep(kSpeedLineFade.from, kSpeedLineFade.to, glm::length(q)) : 0.0f;
}

}   // namespace frontend
