#include "frontend/window/RadialBands.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

constexpr float kPi = 3.14159265358979f;

// The alpha the shape gives at `q`: its fade where a triangle holds `q`, none where no triangle does.
std::optional<float> alphaAt(const frontend::RadialShape& shape, fc::Vec2 q) {
    const std::vector<fc::Vec2>& tris = shape.triangles;
    for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
        const fc::Vec2 a = tris[i], b = tris[i + 1], c = tris[i + 2];
        const float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
        if (std::fabs(area) < 1e-9f) continue;
        const float u = ((b.x - q.x) * (c.y - q.y) - (c.x - q.x) * (b.y - q.y)) / area;
        const float v = ((c.x - q.x) * (a.y - q.y) - (a.x - q.x) * (c.y - q.y)) / area;
        const float w = 1 - u - v;
        if (u >= 0 && v >= 0 && w >= 0) return frontend::fadeAt(shape.fade, glm::length(q));
    }
    return std::nullopt;
}

struct Look {
    const char* name;
    frontend::RadialShape shape;
    float (*formula)(fc::Vec2);
    fc::Vec2 lo, hi;
};

}   // namespace

// The shapes stand for a formula once worked out for every pixel: over a grid of points their
// triangles with the fade give its alpha to within 1/255, cover every point it shows and nothing
// outside the box, and leave the middle, where nothing shows, uncovered.
TEST(RadialBands, TheVignetteAndTheSpeedLinesFollowTheirFormulasInsideTheirBox) {
    const Look looks[] = {
        {"vignette", frontend::vignetteShape(), frontend::vignetteAlpha, {-1, -1}, {1, 1}},
        {"speed lines",
         frontend::speedLineShape({-1.01f, -1.02f}, {1.01f, 1.02f}),
         frontend::speedLineAlpha,
         {-1.01f, -1.02f},
         {1.01f, 1.02f}},
        {"cut speed lines", frontend::speedLineShape({-1, -1}, {0, 1}), frontend::speedLineAlpha, {-1, -1}, {0, 1}},
    };
    for (const Look& look : looks) {
        SCOPED_TRACE(look.name);
        ASSERT_FALSE(look.shape.triangles.empty());
        for (const fc::Vec2 p : look.shape.triangles) {
            EXPECT_GE(p.x, look.lo.x - 1e-5f);
            EXPECT_LE(p.x, look.hi.x + 1e-5f);
            EXPECT_GE(p.y, look.lo.y - 1e-5f);
            EXPECT_LE(p.y, look.hi.y + 1e-5f);
        }
        EXPECT_FALSE(alphaAt(look.shape, {0.01f, 0.02f})) << "the middle is drawn";
        float worst = 0;
        int checked = 0;
        for (float y = -1.5f; y <= 1.5f; y += 0.0371f)
            for (float x = -1.5f; x <= 1.5f; x += 0.0293f) {
                const fc::Vec2 q(x, y);
                const bool inBox = x > look.lo.x && x < look.hi.x && y > look.lo.y && y < look.hi.y;
                // the edges between rays are left alone: a point on one may fall either side
                const float rays = (std::atan2(y, x) + kPi) * 38;
                if (std::fabs(rays - std::round(rays)) < 0.02f) continue;
                const std::optional<float> drawn = alphaAt(look.shape, q);
                const float wanted = inBox ? look.formula(q) : 0.0f;
                if (!drawn) {
                    EXPECT_LT(wanted, 0.005f) << "not covered at " << x << ", " << y;
                    continue;
                }
                EXPECT_TRUE(inBox) << "drawn outside the box at " << x << ", " << y;
                worst = std::max(worst, std::fabs(*drawn - wanted));
                ++checked;
            }
        EXPECT_LT(worst, 1.0f / 255) << "over " << checked << " points";
        EXPECT_GT(checked, 500);
    }
}
