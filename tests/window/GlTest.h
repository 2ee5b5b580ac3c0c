// Window tests draw into a hidden window's GL context (under a virtual display in CI) and read the
// picture back. Without a display they are skipped.
#pragma once
#include <GLFW/glfw3.h>
#include <gtest/gtest.h>

#include <memory>

#include "TestWorld.h"
#include "frontend/window/Renderer.h"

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
