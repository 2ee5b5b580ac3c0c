#include "frontend/window/Meshes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

fc::Vec3 corner(const frontend::MeshData& m, unsigned i, int offset) {
    const std::size_t k = static_cast<std::size_t>(i) * 6 + offset;
    return fc::Vec3(m.vertices[k], m.vertices[k + 1], m.vertices[k + 2]);
}

}   // namespace

// The renderer leaves out the faces a closed shape turns away from the camera, so every triangle
// must wind counter-clockwise seen from outside: along its normals, and for a closed shape so that
// the signed volume it encloses comes out as the shape's own.
TEST(Meshes, EveryTriangleWindsCounterClockwiseSeenFromOutside) {
    constexpr float kPi = 3.14159265f;
    struct Row {
        fc::Primitive shape;
        const char* name;
        float volume;   // 0: an open surface
        float holeRadius = 0;
    };
    const Row rows[] = {
        {fc::Primitive::Cube, "cube", 1},
        {fc::Primitive::Sphere, "sphere", kPi / 6},
        {fc::Primitive::Capsule, "capsule", kPi * 0.25f + kPi / 6},
        {fc::Primitive::Cylinder, "cylinder", kPi * 0.25f * 2},
        {fc::Primitive::Cone, "cone", kPi * 0.25f / 3},
        {fc::Primitive::Plane, "plane", 0},
        {fc::Primitive::Plane, "plane with a hole", 0, 0.15f},
        {fc::Primitive::Quad, "quad", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const frontend::MeshData m = frontend::generateMesh(row.shape, row.holeRadius);
        ASSERT_FALSE(m.indices.empty());
        float volume = 0;
        for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3) {
            const unsigned a = m.indices[t], b = m.indices[t + 1], c = m.indices[t + 2];
            const fc::Vec3 pa = corner(m, a, 0), pb = corner(m, b, 0), pc = corner(m, c, 0);
            const fc::Vec3 face = glm::cross(pb - pa, pc - pa);
            EXPECT_GT(glm::length(face), 1e-6f) << "triangle " << t / 3 << " has no area";
            const fc::Vec3 normals = corner(m, a, 3) + corner(m, b, 3) + corner(m, c, 3);
            EXPECT_GT(glm::dot(face, normals), 0) << "triangle " << t / 3 << " winds against its normals";
            volume += glm::dot(pa, glm::cross(pb, pc)) / 6;
        }
        if (row.volume > 0) {
            EXPECT_NEAR(volume, row.volume, row.volume * 0.06f);
        }
    }
}

// A stage's floor leaves a hole under the ring that stands on it: the plane covers its whole
// square but the hole, once (no triangle over another); the hole stays inside the circle a
// cylinder of that radius stands on, so the ring covers all of it; and no triangle crosses the
// diagonal of the whole plane, whose two triangles' corners light it.
TEST(Meshes, APlaneWithAHoleCoversItsSquareButTheHoleOnce) {
    constexpr float kPi = 3.14159265f;
    constexpr int kSegments = 20;   // the cylinder's
    for (const float hole : {0.15f, 1.0f, 4.0f}) {
        SCOPED_TRACE(hole);
        const frontend::MeshData m = frontend::generateMesh(fc::Primitive::Plane, hole);
        const auto layers = [&m](fc::Vec2 p) {
            int n = 0;
            for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3) {
                const fc::Vec3 a = corner(m, m.indices[t], 0), b = corner(m, m.indices[t + 1], 0),
                               c = corner(m, m.indices[t + 2], 0);
                const auto side = [p](fc::Vec3 u, fc::Vec3 v) {
                    return (v.x - u.x) * (p.y - u.z) - (v.z - u.z) * (p.x - u.x);
                };
                const float s0 = side(a, b), s1 = side(b, c), s2 = side(c, a);
                if ((s0 > 0 && s1 > 0 && s2 > 0) || (s0 < 0 && s1 < 0 && s2 < 0)) ++n;
            }
            return n;
        };
        const float inner = hole * std::cos(kPi / kSegments);   // the hole's edge comes no nearer
        int checked = 0;
        for (float x = -4.97f; x < 5; x += 0.173f)
            for (float z = -4.91f; z < 5; z += 0.173f) {   // never on the diagonal x = z
                const float r = std::hypot(x, z);
                if (r > inner * 0.999f && r < hole * 1.001f) continue;   // on the edge's segments
                EXPECT_EQ(layers({x, z}), r < inner ? 0 : 1) << "at " << x << ", " << z;
                ++checked;
            }
        EXPECT_GT(checked, 3000);
        float area = 0;
        for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3) {
            const fc::Vec3 a = corner(m, m.indices[t], 0), b = corner(m, m.indices[t + 1], 0),
                           c = corner(m, m.indices[t + 2], 0);
            area += glm::length(glm::cross(b - a, c - a)) / 2;
            // on one side of the diagonal the whole plane's two triangles meet on
            constexpr float kOn = 1e-5f;
            const bool below = a.x - a.z > -kOn && b.x - b.z > -kOn && c.x - c.z > -kOn;
            const bool above = a.x - a.z < kOn && b.x - b.z < kOn && c.x - c.z < kOn;
            EXPECT_TRUE(below || above) << "triangle " << t / 3 << " crosses the diagonal";
            EXPECT_LE(std::max({std::abs(a.x), std::abs(a.z), std::abs(b.x), std::abs(b.z)}), 5.0001f);
        }
        const float holeArea = 0.5f * kSegments * hole * hole * std::sin(2 * kPi / kSegments);
        EXPECT_NEAR(area, 100 - holeArea, 1e-3f);
    }
}
