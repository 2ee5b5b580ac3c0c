#include "frontend/window/WindowRunner.h"

#include <GLFW/glfw3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#include "app/SaveManager.h"
#include "frontend/runner/HeadlessRunner.h"
#include "frontend/window/AdPlaceholders.h"
#include "frontend/window/FrameTimes.h"
#include "frontend/window/Gl.h"
#include "frontend/window/OpenAlAudio.h"
#include "frontend/window/Renderer.h"
#include "platform/AppControl.h"
#include "platform/Audio.h"
#include "platform/SqliteStore.h"
#include "content/BattleStart.h"

namespace frontend {
namespace {

struct WindowState {
    fc::World* world = nullptr;
    Renderer* renderer = nullptr;
    bool overlay = false;
};

fc::Vec2 cursorInReference(GLFWwindow* w, const WindowState& s) {
    double x = 0, y = 0;
    glfwGetCursorPos(w, &x, &y);
    int ww = 0, wh = 0;
    glfwGetWindowSize(w, &ww, &wh);
    return windowToReference(s.renderer->uiView(), fc::Vec2(static_cast<float>(x), static_cast<float>(y)), ww, wh);
}

void onMouseButton(GLFWwindow* w, int button, int action, int) {
    auto* s = static_cast<WindowState*>(glfwGetWindowUserPointer(w));
    if (button != GLFW_MOUSE_BUTTON_LEFT || !s->world) return;
    const fc::Vec2 p = cursorInReference(w, *s);
    // A full-screen advert takes every click; its close button closes it.
    if (fc::SimulatedAdNetwork* ads = windowAdNetwork(*s->world); ads && adScreenOf(*s->world).fullScreenUp()) {
        if (action == GLFW_RELEASE && hitsAdClose(p)) ads->closeShownAdvert();
        return;
    }
    if (action == GLFW_PRESS) s->world->input().queuePointerDown(p);
    else if (action == GLFW_RELEASE) s->world->input().queuePointerUp(p);
}

void onKey(GLFWwindow* w, int key, int, int action, int) {
    auto* s = static_cast<WindowState*>(glfwGetWindowUserPointer(w));
    if (action != GLFW_PRESS || !s->world) return;
    if (key == GLFW_KEY_ESCAPE) s->world->input().queueBackKey();
    if (key == GLFW_KEY_F3) s->overlay = !s->overlay;
}

double millisecondsSince(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
}

}  // namespace

int runWindow(const Options& options) {
    SaveManager::useStore(fc::SqliteStore::openDefault());   // the player's own save file
    if (!glfwInit()) {
        std::printf("no window could be opened; running headless\n");
        return runHeadless(options);
    }
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
    glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
    glfwWindowHint(GLFW_OPENGL_FORWARD_COMPAT, GLFW_TRUE);
    glfwWindowHint(GLFW_RESIZABLE, GLFW_TRUE);
    GLFWwindow* window = glfwCreateWindow(1280, 720, "Fuse Clash", nullptr, nullptr);
    if (!window) {
        glfwTerminate();
        std::printf("no OpenGL 3.3 window could be opened; running headless\n");
        return runHeadless(options);
    }
    glfwMakeContextCurrent(window);
    glfwSwapInterval(0);   // the loop paces itself to the game's 30 frames a second
    int status = 0;
    {
        Renderer renderer;
        if (!renderer.init()) {
            std::fprintf(stderr, "fuseclash: the renderer could not be set up\n");
            status = 1;
        } else {
            auto audio = std::make_shared<OpenAlAudio>();
            audio->open();
            fc::Audio::setBackend(audio);
            fc::AppControl::setOpener(&fc::AppControl::launchProgram);
            auto world = makeGameWorld(options.seed, options.shuffleUpdates, adNetworkModeOf(options), true);
            if (!options.battle.empty()) content::requestBattle(options.battle);
            audio->prepare(*world);
            WindowState state{world.get(), &renderer, false};
            glfwSetWindowUserPointer(window, &state);
            glfwSetMouseButtonCallback(window, onMouseButton);
            glfwSetKeyCallback(window, onKey);
            int fbw = 0, fbh = 0;
            world->setRenderCallback([&] { renderer.render(*world, fbw, fbh); });

            FrameTimes times;
            // a picture of frame N is taken as fast as frames can be drawn; play keeps real time
            const bool paced = options.screenshot.empty() || !options.frames;
            const auto period = std::chrono::duration<double>(kFrameTime);
            auto next = std::chrono::steady_clock::now();
            int frame = 0;
            while (!glfwWindowShouldClose(window) && !fc::AppControl::quitRequested()) {
                if (options.frames && frame >= *options.frames) break;
                const auto start = std::chrono::steady_clock::now();
                glfwPollEvents();
                glfwGetFramebufferSize(window, &fbw, &fbh);
                renderer.setOverlay(state.overlay ? times.overlayText() : std::string());
                // The game waits behind a full-screen advert, as a phone's app does while one is up.
                world->frame(adScreenOf(*world).fullScreenUp() ? 0.0f : kFrameTime);
                audio->update();
                renderer.present(fbw, fbh);
                glfwSwapBuffers(window);
                times.add(millisecondsSince(start));
                ++frame;
                if (paced) {
                    next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(period);
                    const auto now = std::chrono::steady_clock::now();
                    if (next < now) next = now;   // a long frame is not made up with a burst
                    std::this_thread::sleep_until(next);
                }
            }
            if (!options.screenshot.empty()) {
                if (writePng(options.screenshot, renderer.readPicture()))
                    std::printf("screenshot written to %s\n", options.screenshot.c_str());
                else {
                    std::fprintf(stderr, "fuseclash: --screenshot %s: cannot write the file\n", options.screenshot.c_str());
                    status = 2;
                }
            }
            if (options.frames) std::printf("%s\n", times.summary().c_str());
            world.reset();
            fc::Audio::useRecorder();
        }
    }
    glfwDestroyWindow(window);
    glfwTerminate();
    std::fflush(stdout);
    return status;
}

}  // namespace frontend
