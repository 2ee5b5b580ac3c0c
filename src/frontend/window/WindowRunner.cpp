#include "frontend/window/WindowRunner.h"

#include <GLFW/glfw3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/PauseScript.h"
#include "app/SaveManager.h"
#include "content/BattleStart.h"
#include "frontend/runner/AutoplayRunner.h"
#include "frontend/runner/Autoplayer.h"
#include "frontend/runner/HeadlessRunner.h"
#include "frontend/runner/InputLog.h"
#include "frontend/runner/PlayerRun.h"
#include "frontend/window/AdPlaceholders.h"
#include "frontend/window/FrameTimes.h"
#include "frontend/window/Gl.h"
#include "frontend/window/OpenAlAudio.h"
#include "frontend/window/PassTimes.h"
#include "frontend/window/Renderer.h"
#include "frontend/window/StartupTrace.h"
#include "platform/AppControl.h"
#include "platform/Audio.h"
#include "platform/SqliteStore.h"

namespace frontend {
namespace {

struct WindowState {
    fc::World* world = nullptr;
    Renderer* renderer = nullptr;
    PlayerRun* run = nullptr;   // every press goes through it, so the run can be saved as a replay
    bool replaying = false;     // a replay presses for the player: the mouse and the back key are left out
    bool overlay = false;
    bool saveReplay = false;   // F5: save the run's input log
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
    if (button != GLFW_MOUSE_BUTTON_LEFT || !s->world || s->replaying) return;
    const fc::Vec2 p = cursorInReference(w, *s);
    // Every click goes to the world: a full-screen advert up takes it there, and its close button closes it.
    if (action == GLFW_PRESS) s->run->press({fc::InputKind::PointerDown, p});
    else if (action == GLFW_RELEASE) s->run->press({fc::InputKind::PointerUp, p});
}

void onKey(GLFWwindow* w, int key, int, int action, int) {
    auto* s = static_cast<WindowState*>(glfwGetWindowUserPointer(w));
    if (action != GLFW_PRESS || !s->world) return;
    if (key == GLFW_KEY_ESCAPE && !s->replaying) s->run->press({fc::InputKind::BackKey, {}});
    if (key == GLFW_KEY_F3) s->overlay = !s->overlay;
    if (key == GLFW_KEY_F5) s->saveReplay = true;
}

constexpr int kReadAdvertFrames = 150;   // --human in the window: five seconds on an advert before closing it

double millisecondsSince(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
}

// A replayed input log plays its first game in the window, as the autoplayer's --record wrote it.
// False, with the reason printed, when the log cannot be read.
bool readReplay(const Options& options, std::optional<InputLog>& replay) {
    if (options.replay.empty()) return true;
    if (options.replayLog) {
        replay = *options.replayLog;   // main() read it once
        return true;
    }
    std::string error;
    replay = InputLog::readFile(options.replay, fc::kReferenceScreen.width, fc::kReferenceScreen.height, error);
    if (!replay) std::fprintf(stderr, "fuseclash: %s\n", error.c_str());
    return replay.has_value();
}

// An OpenGL 3.3 core window of the reference size, current on this thread; none, with a line
// saying so, where the machine cannot open one.
GLFWwindow* openWindow() {
    if (!glfwInit()) {
        std::printf("no window could be opened; running headless\n");
        return nullptr;
    }
    startup::mark("display connected");
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
    glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
    glfwWindowHint(GLFW_OPENGL_FORWARD_COMPAT, GLFW_TRUE);
    glfwWindowHint(GLFW_RESIZABLE, GLFW_TRUE);
    GLFWwindow* window =
        glfwCreateWindow(fc::kReferenceScreen.width, fc::kReferenceScreen.height, "Fuse Clash", nullptr, nullptr);
    if (!window) {
        glfwTerminate();
        std::printf("no OpenGL 3.3 window could be opened; running headless\n");
        return nullptr;
    }
    startup::mark("window created");
    glfwMakeContextCurrent(window);
    glfwSwapInterval(0);   // the loop paces itself to the game's 30 frames a second
    startup::mark("context made current");
    return window;
}

// A log whose lines wait until the window is open: then the held ones are printed, in order, and
// every later one straight away. A launch that falls back to headless drops them: it plays
// without the window's sound, so what the sound device said is no news there.
class HeldLog {
public:
    HeldLog()
        : log_(std::make_shared<fc::Log>([state = state_](std::string_view line) {
              if (state->dropped) return;
              if (state->released) fc::Log::toStdout()->write(line);
              else state->held.emplace_back(line);
          })) {}
    [[nodiscard]] std::shared_ptr<fc::Log> log() const { return log_; }
    void release() {
        state_->released = true;
        for (const std::string& line : state_->held) fc::Log::toStdout()->write(line);
        state_->held.clear();
    }
    void drop() { state_->dropped = true; }

private:
    struct State {
        std::vector<std::string> held;
        bool released = false, dropped = false;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
    std::shared_ptr<fc::Log> log_;
};

// A log recorded by the autoplayer closes no adverts: they close themselves, as they did when it
// was recorded. One saved in the window closes them where the player did.
bool adsClosedByPlayerIn(const Options& options, const std::optional<InputLog>& replay) {
    return !replay || options.replayOfWindow;
}

// What a launch needs before its first frame that needs no window: the save file and the sound
// device, opened on a thread of their own while the window opens (the window system's part of a
// launch, the longest), and handed over once both are done. The game's world is built once the
// window is open: a world writes a first run's fresh record into the save as it comes to life,
// which a launch falling back to headless must not find there.
struct Launch {
    std::shared_ptr<fc::KeyValueStore> store;
    std::shared_ptr<OpenAlAudio> audio;
    std::unique_ptr<fc::World> world;
    HeldLog log;
};

std::unique_ptr<Launch> prepareLaunch(const Options& options) {
    startup::mark("other thread started");
    auto launch = std::make_unique<Launch>();
    // A replay plays with the save record its log names (a first run's fresh one), never the
    // player's own, which it would play differently and write its unlocks into; else the one
    // --save names (main() opened and checked it), or the player's own save file.
    if (!options.replay.empty()) launch->store = servicesOf(options).store;
    else launch->store = options.saveStore ? options.saveStore : fc::SqliteStore::openDefault();
    startup::mark("save opened");
    launch->audio = std::make_shared<OpenAlAudio>();
    launch->audio->open(*launch->log.log());
    startup::mark("audio opened");
    return launch;
}

// The game's world for the window, with the window's sound output among its services.
void buildWorld(const Options& options, const std::optional<InputLog>& replay, Launch& launch) {
    fc::Services services;
    services.store = launch.store;
    services.opener = &fc::AppControl::launchProgram;
    services.log = launch.log.log();
    services.audio = launch.audio;
    launch.world = makeGameWorld(options.seed, options.shuffleUpdates, adNetworkModeOf(options),
                                 adsClosedByPlayerIn(options, replay), std::move(services));
    if (!options.battle.empty()) content::requestBattle(*launch.world, options.battle);
    startup::mark("scene built");
}

// One game in an open window: its world, the run every press goes through, the autoplayer that
// plays with --autoplay, and the times of the frames.
class WindowGame {
public:
    WindowGame(GLFWwindow* window, Renderer& renderer, const Options& options, const std::optional<InputLog>& replay,
               Launch& launch)
        : window_(window),
          renderer_(renderer),
          options_(options),
          replay_(replay),
          adsClosedByPlayer_(adsClosedByPlayerIn(options, replay)),
          audio_(launch.audio),
          world_(std::move(launch.world)),
          run_(options, *world_),
          player_(options.seed, skillOf(options)),
          state_{world_.get(), &renderer, &run_, replay.has_value()} {
        // Without a battle the autoplayer plays from start-up through the screens, as headless.
        player_.playScreens(options.battle.empty());
        player_.playLikeAPerson(options.human);
        glfwSetWindowUserPointer(window_, &state_);
        glfwSetMouseButtonCallback(window_, onMouseButton);
        glfwSetKeyCallback(window_, onKey);
        world_->setRenderCallback([this] {
            if (!shown_ && startup::tracing()) {
                startup::mark("first frame's game logic");
                // the first picture's passes, each finished before the next
                renderer_.setPassTimes(&firstPasses_);
                firstPasses_.start();
            }
            renderer_.render(*world_, fbw_, fbh_);
        });
    }

    // Frames until the window closes, the game quits, --frames are done or the autoplayer's game
    // is over.
    void play() {
        // a picture of frame N is taken as fast as frames can be drawn; play keeps real time
        const bool paced = !(options_.autoplay && !replay_) && (options_.screenshot.empty() || !options_.frames);
        const auto period =
            std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(kFrameTime));
        auto next = std::chrono::steady_clock::now();
        for (int frame = 0; !glfwWindowShouldClose(window_) && !world_->app().quitRequested(); ++frame) {
            if (options_.frames && frame >= *options_.frames) break;
            const auto start = std::chrono::steady_clock::now();
            if (!runFrame()) break;
            times_.add(millisecondsSince(start));
            if (paced) {
                next += period;
                const auto now = std::chrono::steady_clock::now();
                if (next < now) next = now;   // a long frame is not made up with a burst
                std::this_thread::sleep_until(next);
            }
        }
    }

    // The picture, the input log and the frame times asked for; the exit status.
    int finish() {
        int status = 0;
        if (!options_.screenshot.empty()) {
            if (writePng(options_.screenshot, renderer_.readPicture()))
                std::printf("screenshot written to %s\n", options_.screenshot.c_str());
            else {
                std::fprintf(stderr, "fuseclash: --screenshot %s: cannot write the file\n",
                             options_.screenshot.c_str());
                status = 2;
            }
        }
        if (!options_.record.empty() && !saveRun(options_.record)) status = 2;
        if (options_.frames) std::printf("%s\n", times_.summary().c_str());
        // an autoplayed run answers for its content faults as a headless one does
        if (options_.autoplay) status = withContentFaultStatus(world_->log(), status);
        world_.reset();
        return withSaveStatus(options_, status);
    }

private:
    // One frame: the window's events, what the replay or the autoplayer presses, the game's frame,
    // a replay saved when asked for, sound and picture. False once the autoplayer's game is over.
    bool runFrame() {
        glfwPollEvents();
        glfwGetFramebufferSize(window_, &fbw_, &fbh_);
        renderer_.setOverlay(state_.overlay ? times_.overlayText() : std::string());
        pressForThePlayer();
        // The game waits behind a full-screen advert, as a phone's app does while one is up.
        world_->frame(gameFrameTime(*world_, adsClosedByPlayer_));
        if (auto lines = run_.afterFrame()) std::printf("%s\n", lines->c_str());
        if (run_.gameOver() && options_.autoplay && !replay_)
            return false;   // the autoplayer's game is over, as headless
        const bool asked = PauseScript::replayAsked || state_.saveReplay;
        PauseScript::replayAsked = false;
        state_.saveReplay = false;
        if (asked) saveRun(PlayerRun::defaultReplayPath());
        audio_->update();
        renderer_.present(fbw_, fbh_);
        glfwSwapBuffers(window_);
        if (!shown_) afterFirstFrame();
        else if (!programsBuilt_) programsBuilt_ = !renderer_.buildNext();   // one a frame, in its spare time
        return true;
    }

    // A replay's presses due by the coming frame, or the autoplayer's, who closes adverts too (at a
    // person's pace, --human, after reading one a moment: a click on its close button may be first).
    void pressForThePlayer() {
        if (replay_) {
            replayed_ = run_.pressReplayed(replay_->game(1), replayed_);
        } else if (options_.autoplay) {
            const bool advert = adScreenOf(*world_).fullScreenUp();
            advertFrames_ = advert ? advertFrames_ + 1 : 0;
            if (advert && advertFrames_ > (options_.human ? kReadAdvertFrames : 0)) run_.closeAdvert();
            else if (!advert)
                if (auto e = player_.decide(*world_)) run_.press(*e);
        }
    }

    // The first frame is up: what could wait for it is made now. The scene's sounds (one heard
    // before is made when it starts).
    void afterFirstFrame() {
        shown_ = true;
        if (startup::tracing()) {
            startup::mark("first frame drawn");   // handed to the GL; glFinish waits for its pixels
            glFinish();
            startup::mark("first frame presented");
            renderer_.setPassTimes(nullptr);
            for (const auto& [pass, ms] : firstPasses_.totals()) startup::detail("first frame: " + pass, ms);
            startup::print();
        }
        audio_->prepare(*world_);
    }

    bool saveRun(const std::string& path) {
        std::string error;
        if (run_.save(path, error)) {
            std::printf("replay saved to %s (fuseclash --headless --autoplay --replay %s)\n", path.c_str(),
                        path.c_str());
            return true;
        }
        std::fprintf(stderr, "fuseclash: %s\n", error.c_str());
        return false;
    }

    GLFWwindow* window_;
    Renderer& renderer_;
    const Options& options_;
    const std::optional<InputLog>& replay_;
    const bool adsClosedByPlayer_;
    std::shared_ptr<OpenAlAudio> audio_;
    std::unique_ptr<fc::World> world_;
    PlayerRun run_;
    Autoplayer player_;
    WindowState state_;
    FrameTimes times_;
    int fbw_ = 0, fbh_ = 0;        // the framebuffer's size this frame
    std::size_t replayed_ = 0;     // replayed events handed to the run so far
    int advertFrames_ = 0;         // frames the full-screen advert up now has been up
    bool shown_ = false;           // the first frame has been shown
    PassTimes firstPasses_;        // its passes, for the start-up trace
    bool programsBuilt_ = false;   // every shader program, the ones the first frame did not need too
};

}   // namespace

int runWindow(const Options& options) {
    std::optional<InputLog> replay;
    if (!readReplay(options, replay)) return 2;
    startup::mark("options read");   // before the other thread starts, which marks phases too
    OpenAlAudio::quietenLibrary();   // it changes the environment: before the other thread starts
    std::future<std::unique_ptr<Launch>> preparing =
        std::async(std::launch::async, [&] { return prepareLaunch(options); });
    GLFWwindow* window = openWindow();
    std::unique_ptr<Launch> launch = preparing.get();
    if (!window && !options.screenshot.empty()) {
        std::fprintf(stderr, "fuseclash: --screenshot needs the window, which could not be opened\n");
        return 2;
    }
    if (!window) {
        launch->log.drop();
        Options headless = options;   // without a window the game runs headless on the same save
        headless.saveStore = launch->store;
        launch.reset();
        return runHeadless(headless);
    }
    launch->log.release();
    buildWorld(options, replay, *launch);
    int status = 1;
    {
        Renderer renderer;
        renderer.setOffscreen(!options.screenshot.empty());   // else drawn straight into the window
        startup::mark("renderer made");
        if (renderer.init()) {
            WindowGame game(window, renderer, options, replay, *launch);
            game.play();
            status = game.finish();
        } else {
            std::fprintf(stderr, "fuseclash: the renderer could not be set up\n");
        }
    }
    launch.reset();
    glfwDestroyWindow(window);
    glfwTerminate();
    std::fflush(stdout);
    return status;
}

}   // namespace frontend
