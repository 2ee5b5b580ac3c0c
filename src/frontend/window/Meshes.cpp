#include "frontend/window/Meshes.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace frontend {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr int kSegments = 20;   // around the y axis
constexpr int kRings = 12;      // pole to pole of a sphere
constexpr int kRingsPerHalf = kRings / 2;
constexpr int kFloatsPerVertex = 6;   // position, then normal
constexpr float kPlaneHalfSize = 5;   // the plane is 10 x 10, flat on y = 0

void vertex(MeshData& m, float x, float y, float z, float nx, float ny, float nz) {
    m.vertices.insert(m.vertices.end(), {x, y, z, nx, ny, nz});
}
unsigned vertexCount(const MeshData& m) { return static_cast<unsigned>(m.vertices.size() / kFloatsPerVertex); }
void quadIndices(MeshData& m, unsigned a, unsigned b, unsigned c, unsigned d) {
    m.indices.insert(m.indices.end(), {a, b, c, a, c, d});
}

void addCube(MeshData& m) {
    // one face per axis direction, four vertices each so the normals stay flat
    const float n[6][3] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (auto& f : n) {
        const float nx = f[0], ny = f[1], nz = f[2];
        // two axes spanning the face
        const float ux = ny != 0 || nz != 0 ? 1.0f : 0.0f, uy = 0, uz = nx != 0 ? 1.0f : 0.0f;
        const float vx = ny * uz - nz * uy, vy = nz * ux - nx * uz, vz = nx * uy - ny * ux;
        const unsigned base = vertexCount(m);
        const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (auto& c : corners)
            vertex(m, 0.5f * (nx + c[0] * ux + c[1] * vx), 0.5f * (ny + c[0] * uy + c[1] * vy),
                   0.5f * (nz + c[0] * uz + c[1] * vz), nx, ny, nz);
        quadIndices(m, base, base + 1, base + 2, base + 3);
    }
}

// A surface of revolution around y from (radius, y, normal radial part, normal y) profile rows.
struct ProfilePoint {
    float radius, y, nr, ny;
};
void addRevolution(MeshData& m, const std::vector<ProfilePoint>& profile) {
    const unsigned base = vertexCount(m);
    for (auto& p : profile)
        for (int s = 0; s <= kSegments; ++s) {
            const float a = 2 * kPi * static_cast<float>(s) / kSegments;
            const float c = std::cos(a), sn = std::sin(a);
            vertex(m, p.radius * c, p.y, p.radius * sn, p.nr * c, p.ny, p.nr * sn);
        }
    const unsigned row = kSegments + 1;
    for (unsigned r = 0; r + 1 < profile.size(); ++r)
        for (unsigned s = 0; s < static_cast<unsigned>(kSegments); ++s)
            quadIndices(m, base + r * row + s, base + (r + 1) * row + s, base + (r + 1) * row + s + 1,
                        base + r * row + s + 1);
}

void addDisc(MeshData& m, float y, float radius, float ny) {
    const unsigned centre = vertexCount(m);
    vertex(m, 0, y, 0, 0, ny, 0);
    for (int s = 0; s <= kSegments; ++s) {
        const float a = 2 * kPi * static_cast<float>(s) / kSegments;
        vertex(m, radius * std::cos(a), y, radius * std::sin(a), 0, ny, 0);
    }
    for (unsigned s = 0; s < static_cast<unsigned>(kSegments); ++s)
        m.indices.insert(m.indices.end(), {centre, centre + 1 + s, centre + 2 + s});
}

// Half sphere rows from the equator (offset by `yOffset`) to the pole in direction `dir`.
void sphereRows(std::vector<ProfilePoint>& rows, float yOffset, int dir, bool includeEquator) {
    const auto sign = static_cast<float>(dir);
    for (int r = includeEquator ? 0 : 1; r <= kRingsPerHalf; ++r) {
        const float phi = kPi * 0.5f * static_cast<float>(r) / kRingsPerHalf;
        rows.push_back(
            {0.5f * std::cos(phi), yOffset + sign * 0.5f * std::sin(phi), std::cos(phi), sign * std::sin(phi)});
    }
}

// Winds every triangle counter-clockwise seen from the side its corners' normals face, and leaves
// out those of no area (where the rows of a sphere or a cone meet at a point).
void windFacingTheNormals(MeshData& m) {
    std::vector<unsigned> kept;
    kept.reserve(m.indices.size());
    const auto at = [&](unsigned i, int offset) {
        const std::size_t k = static_cast<std::size_t>(i) * 6 + offset;
        return fc::Vec3(m.vertices[k], m.vertices[k + 1], m.vertices[k + 2]);
    };
    for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        unsigned a = m.indices[t], b = m.indices[t + 1], c = m.indices[t + 2];
        const fc::Vec3 face = glm::cross(at(b, 0) - at(a, 0), at(c, 0) - at(a, 0));
        constexpr float kNoArea = 1e-12f;   // a face's squared size below this: a point, not a triangle
        if (glm::dot(face, face) < kNoArea) continue;
        if (glm::dot(face, at(a, 3) + at(b, 3) + at(c, 3)) < 0) std::swap(b, c);
        kept.insert(kept.end(), {a, b, c});
    }
    m.indices = std::move(kept);
}

// The 10 x 10 plane with a round hole of `hole` radius through its middle: quads between the
// hole's edge and the square's border, one for each direction span between a segment's corners
// and the square's corners. No quad crosses the plane's diagonal, so each lies in one of the whole
// plane's two triangles (the renderer lights it as a blend of that triangle's corners).
void addHoledPlane(MeshData& m, float hole) {
    std::vector<float> angles;
    for (int s = 0; s <= kSegments; ++s) angles.push_back(2 * kPi * static_cast<float>(s) / kSegments);
    for (int k = 0; k < 4; ++k) angles.push_back(kPi * (1.0f / 4 + static_cast<float>(k) / 2));   // the corners
    std::sort(angles.begin(), angles.end());
    const float segment = 2 * kPi / kSegments;
    const auto onHole = [&](float a) {   // on the edge between the hole's two corners around `a`
        const float middle = (std::floor(a / segment) + 0.5f) * segment;
        return fc::Vec2(std::cos(a), std::sin(a)) * (hole * std::cos(segment / 2) / std::cos(a - middle));
    };
    const auto onSquare = [](float a) {
        const float c = std::cos(a), s = std::sin(a);
        return fc::Vec2(c, s) * (kPlaneHalfSize / std::max(std::abs(c), std::abs(s)));
    };
    for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
        const float a0 = angles[i], a1 = angles[i + 1];
        const unsigned base = vertexCount(m);
        for (const fc::Vec2& p : {onHole(a0), onSquare(a0), onSquare(a1), onHole(a1)}) vertex(m, p.x, 0, p.y, 0, 1, 0);
        quadIndices(m, base, base + 1, base + 2, base + 3);
    }
}

}   // namespace

MeshData generateMesh(fc::Primitive shape, float holeRadius) {
    MeshData m;
    switch (shape) {
    case fc::Primitive::Cube: addCube(m); break;
    case fc::Primitive::Sphere: {
        std::vector<ProfilePoint> rows;
        for (int r = kRings; r >= 0; --r) {
            const float phi = kPi * static_cast<float>(r) / kRings - kPi * 0.5f;   // from the top pole down
            rows.push_back({0.5f * std::cos(phi), 0.5f * std::sin(phi), std::cos(phi), std::sin(phi)});
        }
        addRevolution(m, rows);
        break;
    }
    case fc::Primitive::Capsule: {
        std::vector<ProfilePoint> top, rows;
        sphereRows(top, 0.5f, 1, true);
        rows.assign(top.rbegin(), top.rend());   // from the top pole down to the upper equator
        std::vector<ProfilePoint> bottom;
        sphereRows(bottom, -0.5f, -1, true);
        rows.insert(rows.end(), bottom.begin(), bottom.end());
        addRevolution(m, rows);
        break;
    }
    case fc::Primitive::Cylinder:
        addRevolution(m, {{0.5f, 1, 1, 0}, {0.5f, -1, 1, 0}});
        addDisc(m, 1, 0.5f, 1);
        addDisc(m, -1, 0.5f, -1);
        break;
    case fc::Primitive::Plane:
        if (holeRadius > 0) {
            addHoledPlane(m, holeRadius);
            break;
        }
        vertex(m, -kPlaneHalfSize, 0, -kPlaneHalfSize, 0, 1, 0);
        vertex(m, kPlaneHalfSize, 0, -kPlaneHalfSize, 0, 1, 0);
        vertex(m, kPlaneHalfSize, 0, kPlaneHalfSize, 0, 1, 0);
        vertex(m, -kPlaneHalfSize, 0, kPlaneHalfSize, 0, 1, 0);
        quadIndices(m, 0, 1, 2, 3);
        break;
    case fc::Primitive::Quad:
        vertex(m, -0.5f, -0.5f, 0, 0, 0, -1);
        vertex(m, 0.5f, -0.5f, 0, 0, 0, -1);
        vertex(m, 0.5f, 0.5f, 0, 0, 0, -1);
        vertex(m, -0.5f, 0.5f, 0, 0, 0, -1);
        quadIndices(m, 0, 1, 2, 3);
        break;
    case fc::Primitive::Cone: {
        // slanted side: normal leans up by the half angle of the cone
        const float len = std::sqrt(1.0f + 0.25f);
        addRevolution(m, {{0.0f, 0.5f, 1 / len, 0.5f / len}, {0.5f, -0.5f, 1 / len, 0.5f / len}});
        addDisc(m, -0.5f, 0.5f, -1);
        break;
    }
    }
    windFacingTheNormals(m);
    return m;
}

Meshes::~Meshes() {
    const auto release = [](Gpu& g) {
        if (g.vao) glDeleteVertexArrays(1, &g.vao);
        if (g.vbo) glDeleteBuffers(1, &g.vbo);
        if (g.ebo) glDeleteBuffers(1, &g.ebo);
    };
    for (auto& g : gpu_) release(g);
    for (auto& [hole, g] : holedPlanes_) release(g);
}

Meshes::Gpu Meshes::uploaded(const MeshData& m) {
    Gpu g;
    glGenVertexArrays(1, &g.vao);
    glBindVertexArray(g.vao);
    glGenBuffers(1, &g.vbo);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.vertices.size() * sizeof(float)), m.vertices.data(),
                 GL_STATIC_DRAW);
    glGenBuffers(1, &g.ebo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.indices.size() * sizeof(unsigned)),
                 m.indices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    constexpr GLsizei stride = kFloatsPerVertex * sizeof(float);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    g.count = static_cast<GLsizei>(m.indices.size());
    return g;
}

void Meshes::upload() {
    for (int i = 0; i < kShapes; ++i) {
        const MeshData m = generateMesh(static_cast<fc::Primitive>(i));
        gpu_[i] = uploaded(m);
        Box& box = boxes_[i];
        constexpr float kFar = 1e9f;   // beyond every vertex: the box starts inside out
        box.lo = fc::Vec3(kFar);
        box.hi = fc::Vec3(-kFar);
        for (std::size_t v = 0; v + kFloatsPerVertex - 1 < m.vertices.size(); v += kFloatsPerVertex) {
            const fc::Vec3 p(m.vertices[v], m.vertices[v + 1], m.vertices[v + 2]);
            box.lo = glm::min(box.lo, p);
            box.hi = glm::max(box.hi, p);
        }
    }
    glBindVertexArray(0);
}

void Meshes::draw(fc::Primitive shape, float holeRadius) {
    const Gpu* g = &gpu_[static_cast<int>(shape)];
    if (shape == fc::Primitive::Plane && holeRadius > 0) {
        auto it = std::find_if(holedPlanes_.begin(), holedPlanes_.end(),
                               [holeRadius](const auto& h) { return h.first == holeRadius; });
        if (it == holedPlanes_.end())
            it = holedPlanes_.insert(it, {holeRadius, uploaded(generateMesh(shape, holeRadius))});
        g = &it->second;
    }
    glBindVertexArray(g->vao);
    glDrawElements(GL_TRIANGLES, g->count, GL_UNSIGNED_INT, nullptr);
}

}   // namespace frontend
