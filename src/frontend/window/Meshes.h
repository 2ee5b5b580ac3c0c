// The primitive meshes every mesh renderer draws, generated once at start-up: a unit cube, a
// sphere of diameter 1, a capsule and a cylinder of diameter 1 and height 2 along y, a 10 x 10
// plane on xz facing up, a 1 x 1 quad on xy facing -z, and a cone of height 1 and base diameter 1
// pointing up. Positions and normals only; colour comes from the material. Every triangle winds
// counter-clockwise seen from the side its normals face, so the faces a closed shape turns away
// from the camera can be left out. A plane may have a round hole through its middle (a stage's
// floor under the ring that stands on it); its edge follows the same segments as a cylinder's.
#pragma once
#include <array>
#include <utility>
#include <vector>

#include "frontend/window/Gl.h"
#include "platform/Render.h"

namespace frontend {

struct MeshData {
    std::vector<float> vertices;     // x y z nx ny nz
    std::vector<unsigned> indices;   // triangles
};

// The vertex data of one primitive (kept apart from the GPU so tests can check it); `holeRadius`
// cuts a hole of that radius through a plane's middle (a cylinder's segments, inside its circle).
[[nodiscard]] MeshData generateMesh(fc::Primitive shape, float holeRadius = 0);

class Meshes {
public:
    Meshes() = default;
    ~Meshes();
    Meshes(const Meshes&) = delete;
    Meshes& operator=(const Meshes&) = delete;

    void upload();   // needs a current GL context
    // Binds and draws; attribute 0 position, 1 normal. A plane with a hole is made the first time
    // it is drawn (a stage has one), and kept.
    void draw(fc::Primitive shape, float holeRadius = 0);
    // The box the shape fills in its own space.
    struct Box {
        fc::Vec3 lo{0}, hi{0};
    };
    [[nodiscard]] const Box& box(fc::Primitive shape) const { return boxes_[static_cast<int>(shape)]; }
    // The shapes that enclose their inside (all but the plane and the quad).
    [[nodiscard]] static bool closed(fc::Primitive shape) {
        return shape != fc::Primitive::Plane && shape != fc::Primitive::Quad;
    }

private:
    struct Gpu {
        GLuint vao = 0, vbo = 0, ebo = 0;
        GLsizei count = 0;
    };
    static constexpr int kShapes = 7;
    static Gpu uploaded(const MeshData& m);
    std::array<Gpu, kShapes> gpu_{};
    std::vector<std::pair<float, Gpu>> holedPlanes_;   // by hole radius
    std::array<Box, kShapes> boxes_{};
};

}   // namespace frontend
