#include "frontend/window/SceneRenderer.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <iterator>
#include <string>
#include <utility>

#include "platform/GameObject.h"

namespace frontend {
namespace {

constexpr int kMaxLights = 4;
// A scene without lights of its own is lit by one soft key light from above, so nothing is black.
constexpr fc::Vec3 kDefaultLightDirection{-0.4f, -0.8f, 0.45f};
constexpr float kDefaultLightLevel = 0.85f;
constexpr float kOpaque = 0.999f;   // an alpha below this is drawn blended, after the opaque shapes
// A particle's vertex: its centre, then its corner (x, y) and size, then its colour.
constexpr int kParticleFloats = 10, kParticleCornerAt = 3, kParticleColourAt = 6;

// Lighting is worked out per vertex: on software GL the stage's big walls and floor cover the
// screen several times over, and a per-pixel light loop made a frame cost tens of milliseconds.
// The primitives are finely enough divided for smooth shading.
const char* kMeshVertexHead = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMat;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform vec3 uEye;
uniform int uLightCount;
uniform vec3 uLightDir[4];
uniform vec3 uLightColor[4];
out vec4 vColor;
vec3 lit(vec3 world, vec3 n) {
    vec3 v = normalize(uEye - world);
    // sky above, warm ground below: shapes keep their form on the side the lights miss
    vec3 light = mix(vec3(0.16, 0.14, 0.13), vec3(0.34, 0.36, 0.42), n.y * 0.5 + 0.5);
    vec3 shine = vec3(0.0);
    for (int i = 0; i < 4; ++i) {
        if (i >= uLightCount) break;
        vec3 l = -uLightDir[i];
        light += uLightColor[i] * max(dot(n, l), 0.0);
        shine += uLightColor[i] * pow(max(dot(reflect(-l, n), v), 0.0), 16.0) * 0.2;
    }
    float rim = pow(1.0 - max(dot(n, v), 0.0), 3.0) * 0.25;
    return uColor.rgb * (light + rim) + shine + uEmission;
}
)";

const char* kMeshVertexMain = R"(
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vColor = vec4(lit(world.xyz, normalize(uNormalMat * aNormal)), uColor.a);
    gl_Position = uViewProj * world;
}
)";

// A plane with a hole, lit as the whole plane would be (a blend of the lights at the corners of
// the one of its two triangles each vertex lies in), so the hole changes no pixel around it. A
// program of its own: a branch in the one every mesh uses would cost every vertex.
const char* kHoledPlaneVertexMain = R"(
vec3 litCorner(float x, float z, vec3 n) { return lit((uModel * vec4(x, 0.0, z, 1.0)).xyz, n); }
void main() {
    vec3 n = normalize(uNormalMat * aNormal);
    float u = (aPosition.x + 5.0) / 10.0, t = (aPosition.z + 5.0) / 10.0;
    vec3 c0 = litCorner(-5.0, -5.0, n), c2 = litCorner(5.0, 5.0, n);
    vec3 rgb = u >= t ? (1.0 - u) * c0 + (u - t) * litCorner(5.0, -5.0, n) + t * c2
                      : (1.0 - t) * c0 + u * c2 + (t - u) * litCorner(-5.0, 5.0, n);
    vColor = vec4(rgb, uColor.a);
    gl_Position = uViewProj * uModel * vec4(aPosition, 1.0);
}
)";

const char* kMeshFragment = R"(
precision mediump float;
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = vColor;
}
)";

const char* kParticleVertex = R"(
layout(location = 0) in vec3 aCentre;
layout(location = 1) in vec3 aCornerSize;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
uniform vec3 uRight;
uniform vec3 uUp;
out vec2 vCorner;
out vec4 vColor;
void main() {
    vCorner = aCornerSize.xy;
    vColor = aColor;
    vec3 p = aCentre + (uRight * aCornerSize.x + uUp * aCornerSize.y) * (aCornerSize.z * 0.5);
    gl_Position = uViewProj * vec4(p, 1.0);
}
)";

const char* kParticleFragment = R"(
precision mediump float;
in vec2 vCorner;
in vec4 vColor;
out vec4 fragColor;
void main() {
    float r = length(vCorner);
    float glow = clamp(1.0 - r, 0.0, 1.0);
    glow = glow * glow;
    float core = smoothstep(0.45, 0.0, r);
    vec3 c = mix(vColor.rgb, vec3(1.0), core * 0.6);
    fragColor = vec4(c * glow * vColor.a, 1.0);
}
)";

// `hidden`: a mesh renderer above is hidden, which hides the whole model below it (a fighter made
// of several shapes disappears as one, as MeshRenderer::isDrawn tells).
void gather(fc::GameObject& o, SceneContents& out, bool hidden) {
    if (!o.activeInHierarchy()) return;
    bool hiddenBelow = hidden;
    for (auto& comp : o.components()) {
        fc::Component* c = comp.get();
        if (!c->isEnabled()) continue;
        if (auto* m = dynamic_cast<fc::MeshRenderer*>(c)) {
            if (m->visible && !hidden) out.meshes.push_back(m);
            hiddenBelow = hiddenBelow || !m->visible;
        } else if (auto* cam = dynamic_cast<fc::Camera*>(c)) {
            if (!out.camera || cam->depth >= out.camera->depth) out.camera = cam;
        } else if (auto* l = dynamic_cast<fc::Light*>(c)) {
            out.lights.push_back(l);
        } else if (auto* p = dynamic_cast<fc::ParticleEffect*>(c)) {
            out.particles.push_back(p);
        }
    }
    for (fc::GameObject* ch : o.children()) gather(*ch, out, hiddenBelow);
}

// The camera looks along its forward (+z) axis; GL's eye space looks down -z.
glm::mat4 viewMatrix(const fc::Transform& t) {
    const glm::mat4 placement =
        glm::translate(glm::mat4(1), t.position()) * glm::mat4_cast(glm::normalize(t.rotation()));
    return glm::scale(glm::mat4(1), fc::Vec3(1, 1, -1)) * glm::inverse(placement);
}

}   // namespace

glm::mat4 cameraViewProjection(const fc::Camera& cam, float aspect) {
    return glm::perspective(glm::radians(cam.fieldOfView), aspect, cam.nearPlane, cam.farPlane) *
           viewMatrix(cam.transform());
}

SceneContents gatherScene(const fc::World& world) {
    SceneContents s;
    for (fc::GameObject* r : world.roots()) gather(*r, s, false);
    return s;
}

fc::Vec4 SceneRenderer::background(const SceneContents& scene) {
    constexpr fc::Vec4 kNoCamera{0.08f, 0.09f, 0.14f, 1};   // a dark blue
    return scene.camera ? scene.camera->background : kNoCamera;
}

SceneRenderer::SceneRenderer()
    : meshProgram_("mesh", std::string(kMeshVertexHead) + kMeshVertexMain, kMeshFragment),
      holedPlaneProgram_("holed plane", std::string(kMeshVertexHead) + kHoledPlaneVertexMain, kMeshFragment),
      particleProgram_("particle", kParticleVertex, kParticleFragment) {}

SceneRenderer::~SceneRenderer() {
    if (particleVbo_) glDeleteBuffers(1, &particleVbo_);
    if (particleVao_) glDeleteVertexArrays(1, &particleVao_);
}

SceneRenderer::Uniforms SceneRenderer::meshUniforms(GLuint program) {
    Uniforms u;
    u.model = glGetUniformLocation(program, "uModel");
    u.viewProj = glGetUniformLocation(program, "uViewProj");
    u.normalMat = glGetUniformLocation(program, "uNormalMat");
    u.color = glGetUniformLocation(program, "uColor");
    u.emission = glGetUniformLocation(program, "uEmission");
    u.eye = glGetUniformLocation(program, "uEye");
    u.lightCount = glGetUniformLocation(program, "uLightCount");
    u.lightDir = glGetUniformLocation(program, "uLightDir");
    u.lightColor = glGetUniformLocation(program, "uLightColor");
    return u;
}

bool SceneRenderer::meshPrograms() {
    if (meshProgram_.tried() && holedPlaneProgram_.tried()) return meshProgram_.get() && holedPlaneProgram_.get();
    if (!meshProgram_.get() || !holedPlaneProgram_.get()) return false;
    mu_ = meshUniforms(meshProgram_.get());
    hu_ = meshUniforms(holedPlaneProgram_.get());
    return true;
}

bool SceneRenderer::particleProgram() {
    if (particleProgram_.tried()) return particleProgram_.get() != 0;
    const GLuint p = particleProgram_.get();
    if (!p) return false;
    particleViewProj_ = glGetUniformLocation(p, "uViewProj");
    particleRight_ = glGetUniformLocation(p, "uRight");
    particleUp_ = glGetUniformLocation(p, "uUp");
    return true;
}

bool SceneRenderer::buildNext() {
    if (!meshProgram_.tried() || !holedPlaneProgram_.tried()) {
        meshPrograms();
        return true;
    }
    if (!particleProgram_.tried()) {
        particleProgram();
        return true;
    }
    return false;
}

bool SceneRenderer::init() {
    meshes_.upload();
    glGenVertexArrays(1, &particleVao_);
    glBindVertexArray(particleVao_);
    glGenBuffers(1, &particleVbo_);
    glBindBuffer(GL_ARRAY_BUFFER, particleVbo_);
    const GLsizei stride = kParticleFloats * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(kParticleCornerAt * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(kParticleColourAt * sizeof(float)));
    glBindVertexArray(0);
    return true;
}

void SceneRenderer::draw(const fc::World& world, const SceneContents& scene, int width, int height) {
    particles_.step(scene.particles, world.deltaTime());
    if (!scene.camera || width <= 0 || height <= 0) return;
    const fc::Camera& cam = *scene.camera;
    const glm::mat4 view = viewMatrix(cam.transform());
    const glm::mat4 viewProj = cameraViewProjection(cam, static_cast<float>(width) / static_cast<float>(height));
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    drawMeshes(scene, viewProj, cam.transform().position(), cam.nearPlane);
    glDisable(GL_CULL_FACE);
    drawParticles(viewProj, view);
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glBindVertexArray(0);
}

void SceneRenderer::drawMeshes(const SceneContents& scene, const glm::mat4& viewProj, const fc::Vec3& eye,
                               float nearPlane) {
    // lights: a scene without any still gets a soft key light so nothing is black
    fc::Vec3 dirs[kMaxLights], colors[kMaxLights];
    int count = 0;
    for (fc::Light* l : scene.lights) {
        if (count == kMaxLights || !l->directional) continue;
        dirs[count] = glm::normalize(l->transform().forward());
        colors[count] = l->color * l->intensity;
        ++count;
    }
    if (count == 0) {
        dirs[0] = glm::normalize(kDefaultLightDirection);
        colors[0] = fc::Vec3(kDefaultLightLevel);
        count = 1;
    }
    if (scene.meshes.empty() || !meshPrograms()) {
        if (passTimes_) passTimes_->mark("opaque meshes");
        return;
    }
    const GLuint meshProgram = meshProgram_.get(), holedPlaneProgram = holedPlaneProgram_.get();
    for (const auto& [program, u] : {std::pair(holedPlaneProgram, hu_), std::pair(meshProgram, mu_)}) {
        glUseProgram(program);
        glUniformMatrix4fv(u.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
        glUniform3fv(u.eye, 1, glm::value_ptr(eye));
        glUniform1i(u.lightCount, count);
        glUniform3fv(u.lightDir, count, glm::value_ptr(dirs[0]));
        glUniform3fv(u.lightColor, count, glm::value_ptr(colors[0]));
    }

    // see-through shapes show their far side through the near one: they keep all their faces
    auto drawOne = [&](fc::MeshRenderer* m, bool seeThrough) {
        const glm::mat4 model = m->transform().worldMatrix();
        const glm::mat3 normalMat = glm::transpose(glm::inverse(glm::mat3(model)));
        const bool holed = m->shape == fc::Primitive::Plane && m->holeRadius > 0;
        const Uniforms& u = holed ? hu_ : mu_;
        if (holed) glUseProgram(holedPlaneProgram);
        glUniformMatrix4fv(u.model, 1, GL_FALSE, glm::value_ptr(model));
        glUniformMatrix3fv(u.normalMat, 1, GL_FALSE, glm::value_ptr(normalMat));
        const float lit = m->material ? m->material->brightness() : 1.0f;
        const fc::Vec4 c = m->color();
        glUniform4f(u.color, c.r * lit, c.g * lit, c.b * lit, c.a);
        const fc::Vec4 e = m->material ? m->material->emission : fc::Vec4(0);
        glUniform3f(u.emission, e.r * e.a * lit, e.g * e.a * lit, e.b * e.a * lit);
        if (seeThrough) glDisable(GL_CULL_FACE);
        else faceCulling(m->shape, model, eye, nearPlane);
        meshes_.draw(m->shape, m->holeRadius);
        if (holed) glUseProgram(meshProgram);
    };
    // opaque shapes nearest first, so a GPU that rejects hidden fragments before shading spares the
    // pixels of what stands behind them (the software rasteriser pays nearly as much for a
    // rejected fragment as for a drawn one, so there the order changes nothing)
    blended_.clear();
    opaque_.clear();
    for (fc::MeshRenderer* m : scene.meshes) {
        const fc::Vec3 d = m->transform().position() - eye;
        (m->color().a < kOpaque ? blended_ : opaque_).push_back({glm::dot(d, d), m});
    }
    std::sort(opaque_.begin(), opaque_.end(), [](auto& a, auto& b) { return a.first < b.first; });
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    for (auto& [dist, m] : opaque_) drawOne(m, false);
    if (passTimes_) passTimes_->mark("opaque meshes");
    if (blended_.empty()) return;
    std::sort(blended_.begin(), blended_.end(), [](auto& a, auto& b) { return a.first > b.first; });
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (auto& [dist, m] : blended_) drawOne(m, true);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    if (passTimes_) passTimes_->mark("see-through meshes");
}

void SceneRenderer::faceCulling(fc::Primitive shape, const glm::mat4& model, const fc::Vec3& eye, float nearPlane) {
    // a closed shape shows only the faces turned to the camera, unless the camera stands inside
    // it or so close that the near plane cuts into it: then its inside shows
    bool cull = Meshes::closed(shape);
    if (cull) {
        const Meshes::Box& box = meshes_.box(shape);
        const fc::Vec3 local = glm::inverse(model) * glm::vec4(eye, 1);
        const fc::Vec3 scale(glm::length(fc::Vec3(model[0])), glm::length(fc::Vec3(model[1])),
                             glm::length(fc::Vec3(model[2])));
        const fc::Vec3 margin = fc::Vec3(2 * nearPlane) / glm::max(scale, fc::Vec3(1e-6f));
        cull = glm::any(glm::lessThan(local, box.lo - margin)) || glm::any(glm::greaterThan(local, box.hi + margin));
    }
    if (!cull) {
        glDisable(GL_CULL_FACE);
        return;
    }
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // the view's flip of z mirrors every winding, and a mirrored shape's once more
    glFrontFace(glm::determinant(glm::mat3(model)) < 0 ? GL_CCW : GL_CW);
}

void SceneRenderer::drawParticles(const glm::mat4& viewProj, const glm::mat4& view) {
    const auto& bb = particles_.billboards();
    if (bb.empty() || !particleProgram()) return;
    particleVertices_.clear();
    static const float kCorners[6][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}};
    for (const Billboard& b : bb)
        for (auto& c : kCorners)
            particleVertices_.insert(particleVertices_.end(), {b.position.x, b.position.y, b.position.z, c[0], c[1],
                                                               b.size, b.color.r, b.color.g, b.color.b, b.color.a});
    glUseProgram(particleProgram_.get());
    glUniformMatrix4fv(particleViewProj_, 1, GL_FALSE, glm::value_ptr(viewProj));
    // the camera's right and up axes in world space: rows of the view's rotation
    const fc::Vec3 right(view[0][0], view[1][0], view[2][0]);
    const fc::Vec3 up(view[0][1], view[1][1], view[2][1]);
    glUniform3fv(particleRight_, 1, glm::value_ptr(right));
    glUniform3fv(particleUp_, 1, glm::value_ptr(up));
    glBindVertexArray(particleVao_);
    glBindBuffer(GL_ARRAY_BUFFER, particleVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(particleVertices_.size() * sizeof(float)),
                 particleVertices_.data(), GL_STREAM_DRAW);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE);   // glowing: sparks add light
    glDepthMask(GL_FALSE);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(bb.size() * std::size(kCorners)));
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    if (passTimes_) passTimes_->mark("particles");
}

}   // namespace frontend
