#include "frontend/window/WindowRunner.h"

#include <GLFW/glfw3.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <cstdio>
#include <thread>
#include <vector>

#include "app/SaveManager.h"
#include "app/PauseScript.h"
#include "frontend/runner/Autoplayer.h"
#include "frontend/runner/HeadlessRunner.h"
#include "frontend/runner/InputLog.h"
#include "frontend/runner/PlayerRun.h"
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
    PlayerRun* run = nullptr;   // every press goes through it, so the run can be saved as a replay
    bool overlay = false;
    bool saveReplay = false;    // F5: save the run's input log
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
    if (adScreenOf(*s->world).fullScreenUp()) {
        if (action == GLFW_RELEASE && hitsAdClose(p)) s->run->closeAdvert();
        return;
    }
    if (action == GLFW_PRESS) s->run->press({fc::InputKind::PointerDown, p});
    else if (action == GLFW_RELEASE) s->run->press({fc::InputKind::PointerUp, p});
}

void onKey(GLFWwindow* w, int key, int, int action, int) {
    auto* s = static_cast<WindowState*>(glfwGetWindowUserPointer(w));
    if (action != GLFW_PRESS || !s->world) return;
    if (key == GLFW_KEY_ESCAPE) s->run->press({fc::InputKind::BackKey, {}});
    if (key == GLFW_KEY_F3) s->overlay = !s->overlay;
    if (key == GLFW_KEY_F5) s->saveReplay = true;
}

// Hands the logged events due by the coming frame to the run; returns how many are done.
std::size_t deliverReplayed(PlayerRun& run, const std::vector<LoggedInput>& events, std::size_t done) {
    for (; done < events.size() && events[done].frame <= run.upcomingFrame(); ++done) {
        if (events[done].advertClosed)
            run.closeAdvert();
        else
            run.press(events[done].event);
    }
    return done;
}

double millisecondsSince(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
}

}  // namespace

int runWindow(const Options& options) {
    // A replayed input log plays its first game in the window, as the autoplayer's --record wrote it.
    std::optional<InputLog> replay;
    if (!options.replay.empty()) {
        std::string error;
        replay = InputLog::readFile(options.replay, fc::kReferenceScreen.width, fc::kReferenceScreen.height, error);
        if (!replay) {
            std::fprintf(stderr, "fuseclash: %s\n", error.c_str());
            return 2;
        }
    }
    // the player's own save file, or the one --save names
    fc::Services services;
    services.store = options.save.empty() ? fc::SqliteStore::openDefault() : std::make_shared<fc::SqliteStore>(options.save);
    services.opener = &fc::AppControl::launchProgram;
    Options headless = options;   // without a window the game runs headless on the same save
    headless.saveStore = services.store;
    if (!glfwInit()) {
        std::printf("no window could be opened; running headless\n");
        return runHeadless(headless);
    }
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
    glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
    glfwWindowHint(GLFW_OPENGL_FORWARD_COMPAT, GLFW_TRUE);
    glfwWindowHint(GLFW_RESIZABLE, GLFW_TRUE);
    GLFWwindow* window = glfwCreateWindow(fc::kReferenceScreen.width, fc::kReferenceScreen.height, "Fuse Clash", nullptr, nullptr);
    if (!window) {
        glfwTerminate();
        std::printf("no OpenGL 3.3 window could be opened; running headless\n");
        return runHeadless(headless);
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
            services.audio = audio;
            // A log recorded by the autoplayer closes no adverts: they close themselves, as they did
            // when it was recorded. One saved in the window closes them where the player did.
            const bool adsClosedByPlayer = !replay || options.replayOfWindow;
            auto world = makeGameWorld(options.seed, options.shuffleUpdates, adNetworkModeOf(options), adsClosedByPlayer,
                                       std::move(services));
            if (!options.battle.empty()) content::requestBattle(*world, options.battle);
            audio->prepare(*world);
            PlayerRun run(options, *world);
            Autoplayer player(options.seed);   // with --autoplay it plays in the window
            WindowState state{world.get(), &renderer, &run};
            auto saveRun = [&run](const std::string& path) {
                std::string error;
                if (run.save(path, error)) {
                    std::printf("replay saved to %s (fuseclash --headless --autoplay --replay %s)\n", path.c_str(), path.c_str());
                    return true;
                }
                std::fprintf(stderr, "fuseclash: %s\n", error.c_str());
                return false;
            };
            glfwSetWindowUserPointer(window, &state);
            glfwSetMouseButtonCallback(window, onMouseButton);
            glfwSetKeyCallback(window, onKey);
            int fbw = 0, fbh = 0;
            world->setRenderCallback([&] { renderer.render(*world, fbw, fbh); });

            FrameTimes times;
            // a picture of frame N is taken as fast as frames can be drawn; play keeps real time
            const bool paced = !(options.autoplay && !replay) && (options.screenshot.empty() || !options.frames);
            const auto period = std::chrono::duration<double>(kFrameTime);
            auto next = std::chrono::steady_clock::now();
            int frame = 0;
            std::size_t replayed = 0;
            while (!glfwWindowShouldClose(window) && !world->app().quitRequested()) {
                if (options.frames && frame >= *options.frames) break;
                const auto start = std::chrono::steady_clock::now();
                glfwPollEvents();
                glfwGetFramebufferSize(window, &fbw, &fbh);
                renderer.setOverlay(state.overlay ? times.overlayText() : std::string());
                if (replay) replayed = deliverReplayed(run, replay->game(1), replayed);
                else if (options.autoplay) {
                    if (adScreenOf(*world).fullScreenUp())
                        run.closeAdvert();
                    else if (auto e = player.decide(*world))
                        run.press(*e);
                }
                // The game waits behind a full-screen advert, as a phone's app does while one is up.
                world->frame(gameFrameTime(*world, adsClosedByPlayer));
                if (auto lines = run.afterFrame()) {
                    std::printf("%s\n", lines->c_str());
                    if (options.autoplay && !replay) break;   // the autoplayer's game is over, as headless
                }
                const bool asked = PauseScript::replayAsked || state.saveReplay;
                PauseScript::replayAsked = false;
                state.saveReplay = false;
                if (asked) saveRun(PlayerRun::defaultReplayPath());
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
            if (!options.record.empty() && !saveRun(options.record)) status = 2;
            if (options.frames) std::printf("%s\n", times.summary().c_str());
            world.reset();
        }
    }
    glfwDestroyWindow(window);
    glfwTerminate();
    std::fflush(stdout);
    return status;
}

}  // namespace frontend
