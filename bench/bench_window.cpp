// The window's costs on this machine's software GL, in a real 1280 x 720 window (run it under a
// virtual display: bench/window.sh does, also with 2 and 1 rasteriser threads):
// - the game's frame in the middle of a battle (logic, drawing, swap) against an empty
//   clear+swap frame, the two taken in turns in the same run so the machine's noise hits both;
// - the 3D view alone, whole and in parts (the stage, the fighters, the clear);
// - every special move's show, frame by frame: the dearest frame of each member's special, so a
//   special's new look can be held to what the dearest one cost before, and the heap
//   allocations of its frames;
// - start-up: window, renderer (its font atlas built into the program), the authored scene and the
//   first frame shown (bench/startup.py times whole launches, phase by phase).
#include <benchmark/benchmark.h>

#include "frontend/window/Gl.h"
#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "battle/PlayerTurnScript.h"
#include "content/BattleOutcome.h"
#include "content/BattleStart.h"
#include "frontend/runner/Autoplayer.h"
#include "frontend/runner/HeadlessRunner.h"
#include "frontend/window/Font.h"
#include "frontend/window/PassTimes.h"
#include "frontend/window/Renderer.h"
#include "frontend/window/SceneRenderer.h"
#include "platform/Animator.h"
#include "platform/Log.h"

namespace {

using Clock = std::chrono::steady_clock;

double millisSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

// The CPU time of the whole process (the rasteriser's threads included), in milliseconds: less
// swayed by the machine's load than the time on the clock.
double processCpuMillis() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

GLFWwindow* openWindow() {
    glfwSetErrorCallback([](int code, const char* text) { std::fprintf(stderr, "glfw error %d: %s\n", code, text); });
    if (!glfwInit()) return nullptr;
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
    glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
    glfwWindowHint(GLFW_OPENGL_FORWARD_COMPAT, GLFW_TRUE);
    glfwWindowHint(GLFW_RESIZABLE, GLFW_FALSE);
    GLFWwindow* w = glfwCreateWindow(1280, 720, "bench", nullptr, nullptr);
    if (!w) return nullptr;
    glfwMakeContextCurrent(w);
    glfwSwapInterval(0);
    return w;
}

void closeWindow(GLFWwindow* w) {
    glfwDestroyWindow(w);
    glfwTerminate();
}

int rasteriserThreads() {
    const char* n = std::getenv("LP_NUM_THREADS");
    return n ? std::atoi(n) : -1;   // -1: the driver's own choice (one per core)
}

// A world whose log lines go nowhere.
fc::Services quietServices() {
    fc::Services services;
    services.log = fc::Log::quiet();
    return services;
}

// A world in the middle of a battle, the autoplayer pressing as a person would.
struct BattleInWindow {
    std::unique_ptr<fc::World> world;
    frontend::Autoplayer player{3};
    std::uint64_t seed = 3;

    void start(frontend::Renderer& renderer, int& width, int& height) {
        world = frontend::makeGameWorld(seed, false, content::AdNetworkMode::Mixed, false, quietServices());
        player = frontend::Autoplayer(seed);
        seed++;
        content::requestBattle(*world, {1, 2, 3});
        world->frames(200, frontend::kFrameTime);   // past the intro, into the fight
        world->setRenderCallback([&renderer, &width, &height, this] { renderer.render(*world, width, height); });
    }
    void frame() {
        if (auto e = player.decide(*world)) world->input().queueTap(e->position);
        world->frame(frontend::kFrameTime);
    }
    [[nodiscard]] bool over() const { return content::battleOutcome() != content::BattleOutcome::Running; }
};

// Opens the window and calls `run` with a renderer drawing straight into it, as the window runner
// draws when no screenshot is asked for; skips the benchmark when either cannot be had.
template <typename Run>
void withWindowRenderer(benchmark::State& state, Run run) {
    GLFWwindow* window = openWindow();
    if (!window) {
        state.SkipWithError("no window (run under a display: bench/window.sh)");
        return;
    }
    {
        frontend::Renderer renderer;
        renderer.setOffscreen(false);
        if (!renderer.init()) {
            state.SkipWithError("the renderer could not be set up");
        } else {
            int width = 1280, height = 720;
            glfwGetFramebufferSize(window, &width, &height);
            run(window, renderer, width, height);
        }
    }
    closeWindow(window);
}

// The same with a battle under way.
template <typename Run>
void withBattleInWindow(benchmark::State& state, Run run) {
    withWindowRenderer(state, [&](GLFWwindow* window, frontend::Renderer& renderer, int width, int height) {
        BattleInWindow battle;
        battle.start(renderer, width, height);
        run(window, renderer, battle, width, height);
        battle.world.reset();
    });
}

// Keeps in `least` each frame's least time of `times` and those before it; their mean.
double meanOfLeast(std::vector<double>& least, const std::vector<double>& times) {
    if (least.size() < times.size()) least.resize(times.size(), 1e30);
    double sum = 0;
    for (std::size_t i = 0; i < times.size(); ++i) sum += least[i] = std::min(least[i], times[i]);
    return times.empty() ? 0 : sum / static_cast<double>(times.size());
}

void BM_WindowFrameAgainstEmptyFrame(benchmark::State& state) {
    static std::vector<double> bestGameCpu, bestEmptyCpu;
    withBattleInWindow(
        state, [&](GLFWwindow* window, frontend::Renderer& renderer, BattleInWindow& battle, int& width, int& height) {
            std::vector<double> game, empty, gameCpu, emptyCpu;
            for (auto _ : state) {
                if (battle.over()) {
                    state.PauseTiming();
                    battle.start(renderer, width, height);
                    state.ResumeTiming();
                }
                // the game's frame, as the window runner does it
                auto t0 = Clock::now();
                double cpu0 = processCpuMillis();
                glfwPollEvents();
                battle.frame();
                renderer.present(width, height);
                glfwSwapBuffers(window);
                game.push_back(millisSince(t0));
                gameCpu.push_back(processCpuMillis() - cpu0);
                // an empty frame: clear and swap
                t0 = Clock::now();
                cpu0 = processCpuMillis();
                glfwPollEvents();
                glBindFramebuffer(GL_FRAMEBUFFER, 0);
                glViewport(0, 0, width, height);
                glClearColor(0.1f, 0.1f, 0.2f, 1);
                // the cheapest clear: depth and stencil together (the depth alone is masked in)
                glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
                glfwSwapBuffers(window);
                empty.push_back(millisSince(t0));
                emptyCpu.push_back(processCpuMillis() - cpu0);
            }
            const double g = median(game), e = median(empty);
            state.counters["game_frame_ms"] = g;
            state.counters["empty_frame_ms"] = e;
            state.counters["ratio"] = e > 0 ? g / e : 0;
            // the work of a frame, all threads: medians of the process's CPU time, and the mean
            // over the frames of each frame's least CPU time in the repetitions so far (every
            // repetition draws the same frames): the steadiest figure on a loaded machine
            state.counters["game_cpu_ms"] = median(gameCpu);
            state.counters["empty_cpu_ms"] = median(emptyCpu);
            state.counters["game_cpu_best_ms"] = meanOfLeast(bestGameCpu, gameCpu);
            state.counters["empty_cpu_best_ms"] = meanOfLeast(bestEmptyCpu, emptyCpu);
            std::sort(game.begin(), game.end());
            if (!game.empty()) state.counters["game_p99_ms"] = game[game.size() * 99 / 100];
            state.counters["rasteriser_threads"] = rasteriserThreads();
        });
}
BENCHMARK(BM_WindowFrameAgainstEmptyFrame)->Iterations(300)->Repetitions(3)->Unit(benchmark::kMillisecond);

// The same frames with every pass finished before the next begins and timed on its own: where
// the frame's time goes (milliseconds a frame; the sum is above the plain frame's, as each pass
// waits for the rasteriser).
void BM_WindowFramePasses(benchmark::State& state) {
    withBattleInWindow(
        state, [&](GLFWwindow* window, frontend::Renderer& renderer, BattleInWindow& battle, int& width, int& height) {
            frontend::PassTimes passes;
            renderer.setPassTimes(&passes);
            int frames = 0;
            for (auto _ : state) {
                if (battle.over()) {
                    state.PauseTiming();
                    battle.start(renderer, width, height);
                    state.ResumeTiming();
                }
                passes.start();
                glfwPollEvents();
                battle.frame();
                renderer.present(width, height);
                glfwSwapBuffers(window);
                passes.mark("swap");
                ++frames;
            }
            for (const auto& [pass, ms] : passes.totals()) state.counters[pass] = ms / std::max(frames, 1);
            renderer.setPassTimes(nullptr);
        });
}
BENCHMARK(BM_WindowFramePasses)->Iterations(300)->Unit(benchmark::kMillisecond);

// The 3D view alone, of the battle's frames: the clear, then the scene renderer's meshes and
// particles, finished and timed (1 rasteriser thread shows it clearest). Each frame is drawn four
// times in turns, so the machine's noise hits all four alike: whole (`view_ms`), without the
// fighters (meshes under an animator: the fighters and what they hold), the fighters alone, and
// nothing but the clear. What a part costs is about the whole view's time less the time without it.
void BM_WindowSceneView(benchmark::State& state) {
    withBattleInWindow(
        state, [&](GLFWwindow*, frontend::Renderer& renderer, BattleInWindow& battle, int& width, int& height) {
            battle.world->setRenderCallback({});   // the game's frames run undrawn; only the view is drawn
            frontend::SceneRenderer scene;
            if (!scene.init()) {
                state.SkipWithError("the scene renderer could not be set up");
                return;
            }
            enum Part { Whole, WithoutFighters, FightersAlone, ClearAlone, kParts };
            static constexpr const char* kNames[kParts] = {"view_ms", "without_fighters_ms", "fighters_alone_ms",
                                                           "clear_ms"};
            std::vector<double> millis[kParts];
            for (auto _ : state) {
                if (battle.over()) {
                    state.PauseTiming();
                    battle.start(renderer, width, height);
                    battle.world->setRenderCallback({});
                    state.ResumeTiming();
                }
                battle.frame();
                const frontend::SceneContents all = frontend::gatherScene(*battle.world);
                for (int part = Whole; part < kParts; ++part) {
                    frontend::SceneContents contents = all;
                    std::erase_if(contents.meshes, [&](fc::MeshRenderer* m) {
                        const bool fighter = m->getComponentInParent<fc::Animator>() != nullptr;
                        return part == ClearAlone || (part == WithoutFighters && fighter) ||
                               (part == FightersAlone && !fighter);
                    });
                    glFinish();
                    const auto t0 = Clock::now();
                    glBindFramebuffer(GL_FRAMEBUFFER, 0);
                    glViewport(0, 0, width, height);
                    const fc::Vec4 bg = frontend::SceneRenderer::background(contents);
                    glClearColor(bg.r, bg.g, bg.b, 1);
                    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
                    scene.draw(*battle.world, contents, width, height);
                    glFinish();
                    millis[part].push_back(millisSince(t0));
                }
            }
            for (int part = Whole; part < kParts; ++part) state.counters[kNames[part]] = median(millis[part]);
            state.counters["rasteriser_threads"] = rasteriserThreads();
        });
}
BENCHMARK(BM_WindowSceneView)->Iterations(300)->Unit(benchmark::kMillisecond);

// Each member's special played by the hero, drawn whole into the window and finished frame by
// frame as the window runner draws it. Per member: the median and the 90th percentile of its
// frames' CPU times (ms, the rasteriser's threads included: less swayed by the machine's load) and the heap allocations of the frames that made no object (the show running
// on, as opposed to a beam or an effect coming on); the dearest member's 90th percentile is
// `dearest_ms`.
void BM_SpecialShows(benchmark::State& state) {
    struct Member {
        const char* name;
        int pick;
    };
    static constexpr Member kMembers[] = {
        {"plain", 0},  {"gore", 2},   {"hell", 6},    {"parker", 4}, {"thanks", 7}, {"n3", 11},
        {"ginga", 34}, {"orb", 33},   {"insect", 32}, {"iron", 5},   {"zedd", 28},  {"fj", 1},
        {"xj", 17},    {"prime", 24}, {"gundart", 3}, {"cg", 25},
    };
    withWindowRenderer(state, [&](GLFWwindow* window, frontend::Renderer& renderer, int width, int height) {
        for (auto _ : state) {
            double dearest = 0;
            // the first world's frames make the UI's pictures and text: a warm-up member goes first
            for (int k = -1; k < static_cast<int>(std::size(kMembers)); ++k) {
                const Member& m = kMembers[k < 0 ? 0 : k];
                auto world = frontend::makeGameWorld(3, false, content::AdNetworkMode::Mixed, false, quietServices());
                content::requestBattle(*world, {m.pick, 8, m.pick == 2 ? 3 : 2});
                using PT = PlayerTurnScript;
                for (int f = 0; f < 30 * 12 && !(PT::Gamestarted && PT::mainAnim.get()); ++f)
                    world->frame(frontend::kFrameTime);
                fc::Animator* hero = PT::mainAnim.get().get();
                if (!hero) {
                    state.SkipWithError("the hero never came on stage");
                    break;
                }
                world->setRenderCallback([&] { renderer.render(*world, width, height); });
                hero->play("Special");
                std::vector<double> millis;
                long long steadyAllocations = 0;
                int steadyFrames = 0;
                while (millis.size() < 30 * 10 && hero->normalizedTime() < 0.97f) {
                    const std::uint64_t made = world->objectsMade();
                    const long long before = bench::gAllocations.load();
                    const double t0 = processCpuMillis();
                    world->frame(frontend::kFrameTime);
                    glfwSwapBuffers(window);
                    glFinish();
                    millis.push_back(processCpuMillis() - t0);
                    if (world->objectsMade() == made) {
                        steadyAllocations += bench::gAllocations.load() - before;
                        ++steadyFrames;
                    }
                }
                world->setRenderCallback({});
                if (k < 0) continue;
                std::vector<double> sorted = millis;
                std::sort(sorted.begin(), sorted.end());
                const double p90 = sorted.empty() ? 0 : sorted[sorted.size() * 9 / 10];
                dearest = std::max(dearest, p90);
                state.counters[std::string(m.name) + "_ms"] = median(millis);
                state.counters[std::string(m.name) + "_p90_ms"] = p90;
                state.counters[std::string(m.name) + "_allocs_per_frame"] =
                    steadyFrames ? static_cast<double>(steadyAllocations) / steadyFrames : 0;
            }
            state.counters["dearest_ms"] = dearest;
        }
        state.counters["rasteriser_threads"] = rasteriserThreads();
    });
}
BENCHMARK(BM_SpecialShows)->Iterations(1)->Unit(benchmark::kMillisecond);

// Launch to the first frame on screen, in process: the window, the renderer with the font atlas
// built into the program, the authored scene built and begun, one frame drawn and swapped.
void BM_StartUpToFirstWindowFrame(benchmark::State& state) {
    std::vector<double> millis, windowMs, rendererMs, sceneMs;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        GLFWwindow* window = openWindow();
        if (!window) {
            state.SkipWithError("no window (run under a display: bench/window.sh)");
            return;
        }
        windowMs.push_back(millisSince(t0));
        {
            auto t = Clock::now();
            frontend::Renderer renderer;
            renderer.setOffscreen(false);
            renderer.init();
            rendererMs.push_back(millisSince(t));
            t = Clock::now();
            auto world = frontend::makeGameWorld(1, false, content::AdNetworkMode::Mixed, false, quietServices());
            sceneMs.push_back(millisSince(t));
            int width = 1280, height = 720;
            glfwGetFramebufferSize(window, &width, &height);
            world->setRenderCallback([&] { renderer.render(*world, width, height); });
            world->frame(frontend::kFrameTime);
            renderer.present(width, height);
            glfwSwapBuffers(window);
            glFinish();
            millis.push_back(millisSince(t0));
        }
        closeWindow(window);
    }
    state.counters["first_frame_ms"] = median(millis);
    state.counters["window_ms"] = median(windowMs);
    state.counters["renderer_ms"] = median(rendererMs);
    state.counters["scene_ms"] = median(sceneMs);
}
BENCHMARK(BM_StartUpToFirstWindowFrame)->Iterations(7)->Unit(benchmark::kMillisecond);

}   // namespace

BENCHMARK_MAIN();
