// The primitive meshes every mesh renderer draws, generated once at start-up: a unit cube, a
// sphere of diameter 1, a capsule and a cylinder of diameter 1 and height 2 along y, a 10 x 10
// plane on xz facing up, a 1 x 1 quad on xy facing -z, and a cone of height 1 and base diameter 1
// pointing up. Positions and normals only; colour comes from the material.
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

private:
    struct Gpu {
        GLuint vao = 0, vbo = 0, ebo = 0;
        GLsizei count = 0;
    };
    static constexpr int kShapes = 7;
    std::array<Gpu, kShapes> gpu_{};
};

}   // namespace frontend
