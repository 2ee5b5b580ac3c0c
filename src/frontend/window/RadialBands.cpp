#include "frontend/window/RadialBands.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace frontend {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kMaxSpanStep = 2 * kPi / 16;   // wider spans are cut, so their outer chords stay near the ring
constexpr float kRaysPerRadian = 38;
constexpr float kNoStreakBelow = 0.55f;   // a ray's hash under this leaves it clear: 45 in 100 rays streak
constexpr float kOuterMargin = 0.01f;     // how far past the box's corners the spans reach

constexpr RadialFade kVignetteFade{0.55f, 1.45f}, kSpeedLineFade{0.3f, 1.1f};

// Past the farthest corner of the box, and past the chords of the spans' outer ends.
float outerRadius(fc::Vec2 lo, fc::Vec2 hi) {
    const fc::Vec2 far(std::max(std::fabs(lo.x), std::fabs(hi.x)), std::max(std::fabs(lo.y), std::fabs(hi.y)));
    return glm::length(far) / std::cos(kMaxSpanStep * 0.5f) + kOuterMargin;
}

// One side of the box: keeps the part of `poly` where `inside` holds.
template <typename Inside, typename Cross>
std::vector<fc::Vec2> clipSide(const std::vector<fc::Vec2>& poly, Inside inside, Cross cross) {
    std::vector<fc::Vec2> out;
    for (std::size_t i = 0; i < poly.size(); ++i) {
        const fc::Vec2 a = poly[i];
        const fc::Vec2 b = poly[(i + 1) % poly.size()];
        const bool ina = inside(a), inb = inside(b);
        if (ina) out.push_back(a);
        if (ina != inb) out.push_back(a + (b - a) * cross(a, b));
    }
    return out;
}

// The quadrilateral `quad` cut to the box, as a fan of triangles.
void addClippedQuad(const std::array<fc::Vec2, 4>& quad, fc::Vec2 lo, fc::Vec2 hi, std::vector<fc::Vec2>& out) {
    std::vector<fc::Vec2> poly(quad.begin(), quad.end());
    for (int axis = 0; axis < 2 && !poly.empty(); ++axis) {
        const float low = lo[axis], high = hi[axis];
        poly = clipSide(
            poly, [&](fc::Vec2 p) { return p[axis] >= low; },
            [&](fc::Vec2 a, fc::Vec2 b) { return (low - a[axis]) / (b[axis] - a[axis]); });
        if (poly.empty()) break;
        poly = clipSide(
            poly, [&](fc::Vec2 p) { return p[axis] <= high; },
            [&](fc::Vec2 a, fc::Vec2 b) { return (high - a[axis]) / (b[axis] - a[axis]); });
    }
    for (std::size_t i = 1; i + 1 < poly.size(); ++i) out.insert(out.end(), {poly[0], poly[i], poly[i + 1]});
}

// The streak of ray `ray`: a hash of its number, the same scatter the rays always had.
bool rayHasStreak(int ray) {
    const float h = std::sin(static_cast<float>(ray) * 12.9898f) * 43758.5453f;
    return h - std::floor(h) >= kNoStreakBelow;
}

}   // namespace

void addRadialSpans(const std::vector<AngleSpan>& spans, float inner, fc::Vec2 lo, fc::Vec2 hi,
                    std::vector<fc::Vec2>& out) {
    const float outer = outerRadius(lo, hi);
    for (const AngleSpan& span : spans) {
        const int pieces = std::max(1, static_cast<int>(std::ceil((span.to - span.from) / kMaxSpanStep)));
        for (int p = 0; p < pieces; ++p) {
            const float a0 = span.from + (span.to - span.from) * static_cast<float>(p) / static_cast<float>(pieces);
            const float a1 = span.from + (span.to - span.from) * static_cast<float>(p + 1) / static_cast<float>(pieces);
            const fc::Vec2 d0(std::cos(a0), std::sin(a0)), d1(std::cos(a1), std::sin(a1));
            addClippedQuad({d0 * inner, d0 * outer, d1 * outer, d1 * inner}, lo, hi, out);
        }
    }
}

RadialShape vignetteShape() {
    RadialShape shape{{}, kVignetteFade};
    addRadialSpans({{-kPi, kPi}}, kVignetteFade.from, {-1, -1}, {1, 1}, shape.triangles);
    return shape;
}

RadialShape speedLineShape(fc::Vec2 lo, fc::Vec2 hi) {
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
    RadialShape shape{{}, kSpeedLineFade};
    addRadialSpans(spans, kSpeedLineFade.from, lo, hi, shape.triangles);
    return shape;
}

float fadeAt(const RadialFade& fade, float radius) {
    const float t = std::clamp((radius - fade.from) / (fade.to - fade.from), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

float vignetteAlpha(fc::Vec2 q) { return fadeAt(kVignetteFade, glm::length(q)); }

float speedLineAlpha(fc::Vec2 q) {
    const int ray = static_cast<int>(std::floor((std::atan2(q.y, q.x) + kPi) * kRaysPerRadian));
    return rayHasStreak(ray) ? fadeAt(kSpeedLineFade, glm::length(q)) : 0.0f;
}

}   // namespace frontend
