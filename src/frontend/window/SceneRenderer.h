// Draws the 3D view of the active camera: every visible mesh renderer as its lit primitive in its
// material colour (opaque first, then see-through ones back to front), lit by the directional
// lights, and the particle effects as glowing camera-facing sprites.
#pragma once
#include <vector>

#include "frontend/window/Gl.h"
#include "frontend/window/Meshes.h"
#include "frontend/window/ParticleSim.h"
#include "frontend/window/PassTimes.h"
#include "platform/Render.h"
#include "platform/World.h"

namespace frontend {

// What the 3D view holds this frame, gathered from the live objects.
struct SceneContents {
    fc::Camera* camera = nullptr;            // enabled, on an active object, deepest wins
    std::vector<fc::MeshRenderer*> meshes;   // visible ones
    std::vector<fc::Light*> lights;
    std::vector<fc::ParticleEffect*> particles;
};
[[nodiscard]] SceneContents gatherScene(const fc::World& world);
// World to clip space for `camera` on a viewport of `aspect` (width / height).
[[nodiscard]] glm::mat4 cameraViewProjection(const fc::Camera& camera, float aspect);

class SceneRenderer {
public:
    SceneRenderer();
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Needs a current GL context. The programs are built when first drawn with (a launch's first
    // frame may draw no mesh and no particle), or by buildNext().
    bool init();
    // Builds one program not built yet; false once every one is (or was tried).
    bool buildNext();
    // Steps the particles by the world's frame time and draws into the bound framebuffer, which
    // the caller has cleared. `width` x `height` is the viewport in pixels.
    void draw(const fc::World& world, const SceneContents& scene, int width, int height);
    // The background the active camera clears to (a dark blue without a camera).
    [[nodiscard]] static fc::Vec4 background(const SceneContents& scene);
    void setPassTimes(PassTimes* times) { passTimes_ = times; }   // see Renderer::setPassTimes

private:
    void drawMeshes(const SceneContents& scene, const glm::mat4& viewProj, const fc::Vec3& eye, float nearPlane);
    // Culling of the faces turned away, for one shape placed by `model`.
    void faceCulling(fc::Primitive shape, const glm::mat4& model, const fc::Vec3& eye, float nearPlane);
    void drawParticles(const glm::mat4& viewProj, const glm::mat4& view);
    // The meshes' two programs with their uniforms, built now if not yet; false when they cannot be.
    bool meshPrograms();
    bool particleProgram();

    Meshes meshes_;
    ParticleSim particles_;
    LazyProgram meshProgram_, holedPlaneProgram_, particleProgram_;
    GLuint particleVao_ = 0, particleVbo_ = 0;
    std::vector<float> particleVertices_;
    struct Uniforms {
        GLint model = -1, viewProj = -1, normalMat = -1, color = -1, emission = -1, eye = -1, lightCount = -1,
              planeCorners = -1, lightDir = -1, lightColor = -1;
    } mu_, hu_;   // the meshes' program's and the holed plane's
    static Uniforms meshUniforms(GLuint program);
    GLint particleViewProj_ = -1, particleRight_ = -1, particleUp_ = -1;
    std::vector<std::pair<float, fc::MeshRenderer*>> opaque_, blended_;
    PassTimes* passTimes_ = nullptr;
};

}   // namespace frontend
