// The primitive meshes every mesh renderer draws, generated once at start-up: a unit cube, a
// sphere of diameter 1, a capsule and a cylinder of diameter 1 and height 2 along y, a 10 x 10
// plane on xz facing up, a 1 x 1 quad on xy facing -z, and a cone of height 1 and base diameter 1
// pointing up. Positions and normals only; colour comes from the material. Every triangle winds
// counter-clockwise seen from the side its normals face, so the faces a closed shape turns away
// from the camera can be left out.
#pragma once
#include <array>
#include <vector>

#include "frontend/window/Gl.h"
#include "platform/Render.h"

namespace frontend {

struct MeshData {
    std::vector<float> vertices;     // x y z nx ny nz
    std::vector<unsigned> indices;   // triangles
};

// The vertex data of one primitive (kept apart from the GPU so tests can check it).
[[nodiscard]] MeshData generateMesh(fc::Primitive shape);

class Meshes {
public:
    Meshes() = default;
    ~Meshes();
    Meshes(const Meshes&) = delete;
    Meshes& operator=(const Meshes&) = delete;

    void upload();                          // needs a current GL context
    void draw(fc::Primitive shape) const;   // binds and draws; attribute 0 position, 1 normal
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
    std::array<Gpu, kShapes> gpu_{};
    std::array<Box, kShapes> boxes_{};
};

}   // namespace frontend
