#include "frontend/window/Meshes.h"

#include <gtest/gtest.h>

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
    };
    const Row rows[] = {
        {fc::Primitive::Cube, "cube", 1},
        {fc::Primitive::Sphere, "sphere", kPi / 6},
        {fc::Primitive::Capsule, "capsule", kPi * 0.25f + kPi / 6},
        {fc::Primitive::Cylinder, "cylinder", kPi * 0.25f * 2},
        {fc::Primitive::Cone, "cone", kPi * 0.25f / 3},
        {fc::Primitive::Plane, "plane", 0},
        {fc::Primitive::Quad, "quad", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const frontend::MeshData m = frontend::generateMesh(row.shape);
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
