// Window tests draw into a hidden window's GL context (under a virtual display in CI) and read the
// picture back. Without a display they are skipped.
#pragma once
#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <memory>

#include "TestWorld.h"
#include <algorithm>
#include <vector>

#include "battle/CharStatusScript.h"
#include "content/BattleStart.h"
#include "content/Scene.h"
#include "frontend/window/Renderer.h"
#include "frontend/window/SceneRenderer.h"
#include "platform/GameObject.h"
#include "platform/Render.h"
#include "platform/Ui.h"

class GlTest : public WorldTest {
protected:
    static void SetUpTestSuite() {
        if (window_ || !glfwInit()) return;
        glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
        glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
        glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
        glfwWindowHint(GLFW_OPENGL_FORWARD_COMPAT, GLFW_TRUE);
        glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
        window_ = glfwCreateWindow(1280, 720, "window tests", nullptr, nullptr);
        if (window_) glfwMakeContextCurrent(window_);
    }
    void SetUp() override {
        WorldTest::SetUp();
        if (!window_) GTEST_SKIP() << "no display for GL";
        renderer = std::make_unique<frontend::Renderer>();
        ASSERT_TRUE(renderer->init());
    }
    void TearDown() override {
        renderer.reset();
        WorldTest::TearDown();
    }
    // Runs one frame and draws it at `w` x `h`; the picture, rows from the top.
    frontend::Picture draw(int w = 1280, int h = 720) {
        world->setRenderCallback([&] { renderer->render(*world, w, h); });
        frames(1);
        return renderer->readPicture();
    }
    // The pixel at reference point (x, y), origin bottom-left, at 1280 x 720.
    static fc::Vec3 pixelAt(const frontend::Picture& p, float x, float y) {
        return p.at(static_cast<int>(x), p.height - 1 - static_cast<int>(y));
    }

    std::unique_ptr<frontend::Renderer> renderer;

private:
    static inline GLFWwindow* window_ = nullptr;
};

// Lit colours keep their hue: the dominant channels stay dominant whatever the shading.
inline bool sameHue(fc::Vec3 pixel, fc::Vec3 hue) {
    const fc::Vec3 p = pixel / std::max({pixel.r, pixel.g, pixel.b, 0.01f});
    return glm::length(p - hue / std::max({hue.r, hue.g, hue.b, 0.01f})) < 0.3f &&
           std::max({pixel.r, pixel.g, pixel.b}) > 0.15f;
}

// The renderer's fixture: small hand-made scenes, or the authored one in a battle.
class Renderer : public GlTest {
protected:
    fc::Camera& addCamera(const char* name, fc::Vec3 at, fc::Vec3 target, int depth) {
        fc::GameObject& o = world->createObject(name);
        o.transform().localPosition = at;
        o.transform().lookAt(target);
        auto& c = o.addComponent<fc::Camera>();
        c.depth = depth;
        return c;
    }
    fc::MeshRenderer& addMesh(const char* name, fc::Primitive shape, fc::Vec3 at, fc::Vec4 color) {
        fc::GameObject& o = world->createObject(name);
        o.transform().localPosition = at;
        auto& m = o.addComponent<fc::MeshRenderer>();
        m.shape = shape;
        m.material = fc::makeMaterial(name, color);
        return m;
    }
    fc::GameObject& addCanvas() {
        fc::GameObject& c = world->createObject("Canvas");
        c.addComponent<fc::Canvas>();
        return c;
    }

    // The authored scene, straight into a battle of picks 1, 2 and 3, drawn after 240 frames.
    void drawAuthoredBattle() {
        content::buildScene(*world);
        world->begin();
        content::requestBattle(*world, {1, 2, 3});
        frames(200);
        // a person first closes the notice that opens over everything at launch
        if (fc::GameObject* close = world->find("CloseWhatsNewButton"))
            if (auto* b = close->getComponent<fc::Button>(); b && b->isVisible())
                world->input().queueTap(b->screenCentre());
        frames(40);
        picture = draw();
        frontend::writePng(::testing::TempDir() + "battle_frame.png", picture);
    }
    // Share of the pixels in the middle of the named widget that have the colour `hue`.
    double shareInColour(const char* name, fc::Vec3 hue) {
        fc::GameObject* o = world->find(name);
        if (!o || !o->getComponent<fc::Widget>()) {
            ADD_FAILURE() << "no widget " << name;
            return 0;
        }
        const fc::Widget& w = *o->getComponent<fc::Widget>();
        const fc::Vec2 c = w.screenCentre(), h = w.screenSize() * 0.35f;
        int in = 0, all = 0;
        for (int y = static_cast<int>(c.y - h.y); y < c.y + h.y; y += 2)
            for (int x = static_cast<int>(c.x - h.x); x < c.x + h.x; x += 2, ++all)
                in += sameHue(pixelAt(picture, x, y), hue);
        return all ? static_cast<double>(in) / all : 0;
    }
    // The visible meshes of the fighter in role `role` (1 main hero, 3 current enemy).
    std::vector<fc::MeshRenderer*> fighterMeshes(int role) {
        std::vector<fc::MeshRenderer*> out;
        const auto contents = frontend::gatherScene(*world);
        for (fc::GameObject* root : world->roots())
            for (CharStatusScript* s : root->getComponentsInChildren<CharStatusScript>())
                if (s->StatusNumber == role)
                    for (fc::MeshRenderer* m : contents.meshes)
                        if (m->gameObject().isDescendantOf(s->gameObject())) out.push_back(m);
        return out;
    }
    // Share of the pixels around the fighter's projected centre that have one of its colours.
    double fighterShare(int role) { return meshesShare(fighterMeshes(role)); }
    // Share of the pixels around the meshes' projected centre that have one of their colours.
    double meshesShare(const std::vector<fc::MeshRenderer*>& meshes) {
        const auto contents = frontend::gatherScene(*world);
        if (meshes.empty() || !contents.camera) return 0;
        fc::Vec3 centre(0);
        for (fc::MeshRenderer* m : meshes) centre += m->transform().position();
        centre /= static_cast<float>(meshes.size());
        const fc::Vec4 clip = frontend::cameraViewProjection(*contents.camera, 1280.0f / 720) * fc::Vec4(centre, 1);
        const fc::Vec2 screen((clip.x / clip.w * 0.5f + 0.5f) * 1280, (clip.y / clip.w * 0.5f + 0.5f) * 720);
        int in = 0, all = 0;
        for (int y = static_cast<int>(screen.y) - 40; y < screen.y + 40; y += 2)
            for (int x = static_cast<int>(screen.x) - 30; x < screen.x + 30; x += 2) {
                if (x < 0 || y < 0 || x >= 1280 || y >= 720) continue;
                ++all;
                const fc::Vec3 p = pixelAt(picture, x, y);
                in += std::any_of(meshes.begin(), meshes.end(),
                                  [&](fc::MeshRenderer* m) { return sameHue(p, fc::Vec3(m->color())); });
            }
        return all ? static_cast<double>(in) / all : 0;
    }

    frontend::Picture picture;
};
