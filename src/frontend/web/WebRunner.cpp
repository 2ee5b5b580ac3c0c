#include "frontend/web/WebRunner.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <memory>
#include <optional>

#include "app/PauseScript.h"
#include "app/SaveManager.h"
#include "battle/HealthBarScript.h"
#include "battle/PlayerTurnScript.h"
#include "content/BattleStart.h"
#include "frontend/runner/AutoplayRunner.h"
#include "frontend/runner/Autoplayer.h"
#include "frontend/runner/HeadlessRunner.h"
#include "frontend/runner/InputLog.h"
#include "frontend/runner/PlayerRun.h"
#include "frontend/web/BrowserStore.h"
#include "frontend/web/PageLife.h"
#include "frontend/window/AdPlaceholders.h"
#include "frontend/window/FrameTimes.h"
#include "frontend/window/OpenAlAudio.h"
#include "frontend/window/Renderer.h"
#include "platform/Animator.h"
#include "platform/AppControl.h"
#include "platform/Audio.h"
#include "platform/GameObject.h"
#include "platform/Render.h"
#include "platform/Ui.h"

namespace frontend {
namespace {

constexpr const char* kCanvas = "#canvas";
constexpr double kFramePeriodMs = 1000.0 * kFrameTime;
constexpr double kMaxPixelRatio = 2;   // a phone's 3x screen draws at 2x: sharp enough, much cheaper
constexpr long kNoTouch = -1;
constexpr double kFastFrameMs = 12;   // &fast=1: undrawn frames run this long per animation frame
constexpr float kThumbCss = 44;       // the smallest touch area of a control, page pixels each way

struct WebGame {
    PageSettings page;   // the address's settings
    Options options;     // the game played now: the page's, or a replayed log's
    std::unique_ptr<fc::World> world;
    std::unique_ptr<PlayerRun> run;       // every press goes through it, so the run can be saved as a replay
    std::optional<InputLog> replay;       // the log played now, if one is
    std::size_t replayed = 0;             // its events handed to the run so far
    int gameNumber = 1;                   // a replayed log's game under way
    bool replayDone = false;              // every game of the log has ended: the world stands still
    std::string toldBefore;               // the lines of the log's games before this one
    bool adsClosedByPlayer = true;        // full-screen adverts wait for their close button (an autoplay log's do not)
    std::unique_ptr<Autoplayer> player;   // the autoplayer, when it plays in the page
    int playerUntilEnded = -1;            // >= 0: it hands the game back once more games than this have ended
    bool fast = false;                    // frames as fast as they run, one drawn per animation frame
    bool draw = true;                     // this frame's picture is drawn
    bool drawnAtEnd = false;              // the picture of a replay's end is up
    Renderer renderer;
    std::shared_ptr<OpenAlAudio> audio;
    FrameTimes times;       // the work of each game frame
    FrameTimes intervals;   // real time from one game frame to the next
    double lastFrameMs = -1;
    int canvasWidth = 0, canvasHeight = 0;   // drawing-buffer pixels
    double pageWidth = 0, pageHeight = 0;    // the canvas in page pixels
    long touch = kNoTouch;                   // the finger that holds the press
    bool overlay = false;
    bool saveReplay = false;   // F5: download the run's input log
    double lastTurnMs = 0, owedMs = 0;
    double firstFrameMs = -1;   // page time when the first frame was shown
    double startMs = -1;        // page time when the runtime started the game (its files all in)
    // page time when each phase of the start ended, up to the first frame shown
    std::vector<std::pair<const char*, double>> startup;
    bool soundsMade = false;      // the scene's sounds, made once the first frame is up
    bool programsBuilt = false;   // every shader program, the ones the first frame did not need too
};

WebGame* game = nullptr;   // the page's one game, alive until the page goes

// ---- input -------------------------------------------------------------------------------------

fc::Vec2 pageToReference(double x, double y) {
    return windowToReference(game->renderer.uiView(), fc::Vec2(static_cast<float>(x), static_cast<float>(y)),
                             static_cast<int>(game->pageWidth), static_cast<int>(game->pageHeight));
}

// The first finger down presses; it releases where it leaves the screen. Other fingers are
// ignored, so a second touch never taps anything while the first is held.
// A press of the player's goes through the run (which keeps it for the input log with the frame
// it reaches the game in); while a log is replayed the player's presses are left out.
void press(fc::InputKind kind, fc::Vec2 p = {}) {
    if (game->run && !game->replay) game->run->press({kind, p});
}

EM_BOOL onTouch(int type, const EmscriptenTouchEvent* e, void*) {
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        if (!t.isChanged) continue;
        const fc::Vec2 p = pageToReference(static_cast<double>(t.targetX), static_cast<double>(t.targetY));
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART && game->touch == kNoTouch) {
            game->touch = t.identifier;
            press(fc::InputKind::PointerDown, p);
        } else if ((type == EMSCRIPTEN_EVENT_TOUCHEND || type == EMSCRIPTEN_EVENT_TOUCHCANCEL) &&
                   t.identifier == game->touch) {
            game->touch = kNoTouch;
            press(fc::InputKind::PointerUp, p);
        }
    }
    return EM_TRUE;   // no page scrolling or zooming, and no mouse events made up from the touch
}

EM_BOOL onMouse(int type, const EmscriptenMouseEvent* e, void*) {
    if (e->button != 0) return EM_FALSE;
    const fc::Vec2 p = pageToReference(static_cast<double>(e->targetX), static_cast<double>(e->targetY));
    press(type == EMSCRIPTEN_EVENT_MOUSEDOWN ? fc::InputKind::PointerDown : fc::InputKind::PointerUp, p);
    return EM_TRUE;
}

EM_BOOL onKey(int, const EmscriptenKeyboardEvent* e, void*) {
    const std::string_view key = e->key;
    if (key == "Escape") press(fc::InputKind::BackKey);
    else if (key == "F3") game->overlay = !game->overlay;
    else if (key == "F5") game->saveReplay = true;   // instead of reloading the page
    else return EM_FALSE;
    return EM_TRUE;
}

// Leaving the tab or the app pauses the game; coming back leaves it paused.
// The pause goes in as the back key, through the run, so a recorded run replays it.
void pauseForLeftPage() {
    if (game->world && !game->replay && leavingPausesNow(*game->world)) press(fc::InputKind::BackKey);
}

EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent* e, void*) {
    if (e->hidden) pauseForLeftPage();
    return EM_FALSE;
}

EM_BOOL onBlur(int, const EmscriptenFocusEvent*, void*) {
    pauseForLeftPage();
    return EM_FALSE;
}

void listenForInput() {
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, onVisibility);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, onBlur);
    emscripten_set_touchstart_callback(kCanvas, nullptr, EM_TRUE, onTouch);
    emscripten_set_touchend_callback(kCanvas, nullptr, EM_TRUE, onTouch);
    emscripten_set_touchcancel_callback(kCanvas, nullptr, EM_TRUE, onTouch);
    emscripten_set_mousedown_callback(kCanvas, nullptr, EM_TRUE, onMouse);
    emscripten_set_mouseup_callback(kCanvas, nullptr, EM_TRUE, onMouse);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, onKey);
}

// ---- the frame loop ----------------------------------------------------------------------------

// The drawing buffer follows the canvas's size on the page (it fills the page; the phone may turn).
void fitCanvasToPage() {
    emscripten_get_element_css_size(kCanvas, &game->pageWidth, &game->pageHeight);
    const double ratio = std::min(emscripten_get_device_pixel_ratio(), kMaxPixelRatio);
    const int w = std::max(1, static_cast<int>(game->pageWidth * ratio + 0.5));
    const int h = std::max(1, static_cast<int>(game->pageHeight * ratio + 0.5));
    if (w != game->canvasWidth || h != game->canvasHeight) {
        emscripten_set_canvas_element_size(kCanvas, w, h);
        game->canvasWidth = w;
        game->canvasHeight = h;
    }
    // the page's safe area (env(safe-area-inset-*), which the page keeps in Module.fcSafeArea)
    SafeArea safe;
    float* edges[4] = {&safe.left, &safe.top, &safe.right, &safe.bottom};
    for (int i = 0; i < 4; ++i)
        *edges[i] =
            static_cast<float>(EM_ASM_DOUBLE({ return (Module.fcSafeArea && Module.fcSafeArea[$0]) || 0; }, i) * ratio);
    game->renderer.setSafeArea(safe);
    // a thumb's touch area, in the reference screen's pixels at the scale it is shown at now
    if (!game->world) return;
    const UiView view = fitReference(game->canvasWidth, game->canvasHeight, safe);
    const float referencePerPage = static_cast<float>(ratio) / std::max(view.scale, 0.01f);
    game->world->input().minTouchSize = fc::Vec2(kThumbCss * referencePerPage, kThumbCss * referencePerPage);
}

// A short line over the game, gone after a few seconds: what a press that shows nothing else did.
void showNotice(const std::string& text, bool failed) {
    EM_ASM(
        {
            if (Module.fcNotice) Module.fcNotice(UTF8ToString($0), $1);
        },
        text.c_str(), failed ? 1 : 0);
}

// The run's input log goes to the player's downloads folder, named by the time it was saved; a
// line over the game says so, or that it could not be saved.
void downloadReplay() {
    const std::time_t now = std::time(nullptr);
    char name[64];
    std::strftime(name, sizeof name, "replay-%Y%m%d-%H%M%S.log", std::localtime(&now));
    const std::string text = game->run ? game->run->logText() : std::string();
    if (text.empty()) {
        std::printf("replay not saved: nothing has been played yet\n");
        showNotice("Replay not saved: nothing played yet", true);
        return;
    }
    const int saved = EM_ASM_INT(
        {
            try {
                var blob = new Blob([UTF8ToString($0)], {
                    type:
                        'text/plain'
                });
                var a = document.createElement('a');
                a.href = URL.createObjectURL(blob);
                a.download = UTF8ToString($1);
                document.body.appendChild(a);
                a.click();
                a.remove();
                setTimeout(
                    function() { URL.revokeObjectURL(a.href); }, 10000);
                return 1;
            } catch (e) {
                console.log('replay not saved: ' + e.message);
                return 0;
            }
        },
        text.c_str(), name);
    if (!saved) {
        showNotice("Replay not saved: the browser refused the download", true);
        return;
    }
    std::printf("replay saved as %s (fuseclash --headless --autoplay --replay %s)\n", name, name);
    showNotice(std::string("Replay saved: ") + name, false);
}

void beginGame(int gameNumber);

// The phase of the game's start that ends now, until the first frame is shown.
void startupPhase(const char* phase) {
    if (game->firstFrameMs < 0) game->startup.emplace_back(phase, emscripten_get_now());
}

// A replayed log's games: the next one of a log of battles plays in a world of its own (as the
// headless runner plays them); once the last has ended the world stands still.
void followReplay() {
    if (!game->replay || game->replayDone) return;
    const bool battles = !game->options.battle.empty();
    const bool ended = battles ? game->run->gameOver() : game->run->gamesEnded() >= game->options.games;
    if (!ended) return;
    if (battles && game->gameNumber < game->options.games) {
        game->toldBefore += game->run->told();
        beginGame(game->gameNumber + 1);
        return;
    }
    game->replayDone = true;
    std::printf("replay over\n");
}

void runGameFrame() {
    const double start = emscripten_get_now();
    if (game->lastFrameMs >= 0) game->intervals.add(start - game->lastFrameMs);
    game->lastFrameMs = start;
    fitCanvasToPage();
    game->renderer.setOverlay(game->overlay ? game->times.overlayText() : std::string());
    if (game->replay) {
        game->replayed = game->run->pressReplayed(game->replay->game(game->gameNumber), game->replayed);
    } else if (game->player) {
        // the autoplayer closes adverts, as in the window
        if (adScreenOf(*game->world).fullScreenUp()) game->run->closeAdvert();
        else if (auto e = game->player->decide(*game->world)) game->run->press(*e);
    }
    game->world->frame(gameFrameTime(*game->world, game->adsClosedByPlayer));
    if (game->draw) startupPhase("first frame drawn");
    pageFrameRan();
    if (game->player && game->playerUntilEnded >= 0 && game->run->gamesEnded() > game->playerUntilEnded) {
        // the battle is over: what follows is the player's, at the game's own pace
        game->player.reset();
        game->playerUntilEnded = -1;
        game->fast = false;
    }
    if (auto lines = game->run->afterFrame()) std::printf("%s\n", lines->c_str());
    const bool asked = PauseScript::replayAsked || game->saveReplay;
    PauseScript::replayAsked = false;
    game->saveReplay = false;
    if (asked) downloadReplay();
    followReplay();
    if (!game->draw) return;
    game->audio->update();
    game->renderer.present(game->canvasWidth, game->canvasHeight);
    const double end = emscripten_get_now();
    game->times.add(end - start);
    // the shader programs the first frames did not need, one a frame once the first is up
    if (game->firstFrameMs >= 0 && !game->programsBuilt) game->programsBuilt = !game->renderer.buildNext();
    if (game->firstFrameMs < 0) game->firstFrameMs = end;
    if (!game->soundsMade) {
        // the first frame is up: the scene's sounds now (one heard before was made when it started)
        game->soundsMade = true;
        game->audio->prepare(*game->world);
    }
}

void stopOnQuit() {
    emscripten_cancel_main_loop();
    EM_ASM({
        var note = document.getElementById('ended');
        if (note) note.style.display = 'flex';
    });
}

// Called by every animation frame of the browser (60 or more a second): a game frame runs once
// 1/30 s of real time is owed. A long stall is not made up with a burst of frames.
void onAnimationFrame() {
    const double now = emscripten_get_now();
    game->owedMs += now - game->lastTurnMs;
    game->lastTurnMs = now;
    if (game->owedMs < kFramePeriodMs - 2) return;   // within 2 ms: the display's own rhythm
    game->owedMs = std::min(game->owedMs - kFramePeriodMs, kFramePeriodMs);
    if (!game->world) return;   // a log on its way
    if (game->replayDone) {
        // the replay's last frame, which ran undrawn in a fast run, is the picture that stays
        if (!game->drawnAtEnd) {
            game->renderer.render(*game->world, game->canvasWidth, game->canvasHeight);
            game->renderer.present(game->canvasWidth, game->canvasHeight);
            game->drawnAtEnd = true;
        }
        return;
    }
    if (game->fast) {
        // undrawn frames for most of a display frame, then a drawn one
        game->draw = false;
        const double until = now + kFastFrameMs;
        while (emscripten_get_now() < until && !game->replayDone && !game->world->app().quitRequested()) runGameFrame();
        game->draw = true;
        if (game->world->app().quitRequested()) stopOnQuit();
        if (game->replayDone || game->world->app().quitRequested()) return;
    }
    runGameFrame();
    if (game->world->app().quitRequested()) stopOnQuit();
}

bool openInBrowser(const std::vector<std::string>& arguments) {
    if (arguments.size() < 2) return false;
    EM_ASM({ window.open(UTF8ToString($0), '_blank', 'noopener'); }, arguments[1].c_str());
    return true;
}

// ---- the test's view of the game ---------------------------------------------------------------

std::string quoted(std::string_view s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        if (static_cast<unsigned char>(c) >= 0x20) out += c;
    }
    return out + "\"";
}

std::string number(double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", v);
    return buffer;
}

// A value of the page's address with its %XX escapes (the commas as %2C, a log's path) read back.
std::string unescaped(std::string_view raw) {
    std::string value;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        int code = 0;
        const char* digits = raw.data() + i + 1;
        if (raw[i] == '%' && i + 2 < raw.size() && std::from_chars(digits, digits + 2, code, 16).ptr == digits + 2) {
            value += static_cast<char>(code);
            i += 2;
        } else {
            value += raw[i];
        }
    }
    return value;
}

// A rectangle of the reference screen in page pixels (origin top-left), where a finger would tap it.
std::string pageRect(fc::Vec2 centre, fc::Vec2 size) {
    const UiView& v = game->renderer.uiView();
    const double perPagePixel = game->pageWidth > 0 ? v.width / game->pageWidth : 1;
    const fc::Vec2 c = v.offset + centre * v.scale;
    const fc::Vec2 s = size * v.scale;
    return "\"x\":" + number(c.x / perPagePixel) + ",\"y\":" + number((v.height - c.y) / perPagePixel) +
           ",\"w\":" + number(s.x / perPagePixel) + ",\"h\":" + number(s.y / perPagePixel);
}

std::string pageRect(const fc::Widget& w) { return pageRect(w.screenCentre(), w.screenSize()); }

// The controls a tap reaches now, each with its drawing and its touch area in page pixels; the
// area only as far as it lies on the page, where a finger can reach it.
std::string controlsJson(const fc::World& world) {
    const UiView& v = game->renderer.uiView();
    const fc::Vec2 pageMin = -v.offset / v.scale;
    const fc::Vec2 pageMax = (fc::Vec2(static_cast<float>(v.width), static_cast<float>(v.height)) - v.offset) / v.scale;
    std::string s;
    for (const fc::TouchArea& a : fc::touchAreas(world)) {
        const fc::Vec2 lo(std::max(a.min.x, pageMin.x), std::max(a.min.y, pageMin.y));
        const fc::Vec2 hi(std::min(a.max.x, pageMax.x), std::min(a.max.y, pageMax.y));
        s += std::string(s.empty() ? "" : ",") + "{\"name\":" + quoted(a.widget->gameObject().name) + "," +
             pageRect(*a.widget) + ",\"area\":{" + pageRect((lo + hi) * 0.5f, hi - lo) + "}}";
    }
    return s;
}

bool gamePaused(const fc::World& world) {
    const PauseScript* pause = pauseScriptOf(world);
    return pause && pause->isPaused;
}

// The full-screen advert up now, with its close button where a finger would tap it; empty when none.
std::string advertJson(const fc::World& world) {
    const AdScreen ads = adScreenOf(world);
    if (!ads.fullScreenUp()) return "null";
    const bool video = ads.full.kind == fc::ShownAdvertKind::RewardedVideo;
    return std::string("{\"kind\":") + (video ? "\"video\"" : "\"interstitial\"") +
           ",\"framesLeft\":" + std::to_string(ads.full.framesLeft) + ",\"close\":{" +
           pageRect(kAdCloseCentre, kAdCloseSize) + "}}";
}

// The banner's rectangle on the page, where it hides whatever is drawn beneath; empty when none shows.
std::string bannerJson(const fc::World& world) {
    const ReferenceRect banner = bannerRect(adScreenOf(world), game->renderer.uiView());
    if (banner.size.y <= 0) return "null";
    return "{" + pageRect(banner.centre, banner.size) + "}";
}

// Where a fighter stands in the picture: the page box around the centres of its drawn parts, and
// the colour of its biggest part (the body), so a test can find it in a screenshot.
std::string fighterJson(const char* role, const fc::Ref<fc::Animator>& animator) {
    fc::Animator* a = animator.get();
    if (!a || !game->canvasWidth) return "";
    const SceneContents scene = gatherScene(*game->world);
    if (!scene.camera) return "";
    const glm::mat4 viewProj =
        cameraViewProjection(*scene.camera, static_cast<float>(game->canvasWidth) / game->canvasHeight);
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f, biggest = -1;
    fc::Vec4 body{0, 0, 0, 0};
    for (fc::MeshRenderer* m : a->gameObject().getComponentsInChildren<fc::MeshRenderer>()) {
        if (!m->isDrawn()) continue;
        const glm::vec4 clip = viewProj * glm::vec4(m->transform().position(), 1);
        if (clip.w <= 0) continue;
        const float x = (clip.x / clip.w * 0.5f + 0.5f) * static_cast<float>(game->pageWidth);
        const float y = (0.5f - clip.y / clip.w * 0.5f) * static_cast<float>(game->pageHeight);
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        const fc::Vec3 size = m->transform().lossyScale();
        const float volume = std::fabs(size.x * size.y * size.z);
        if (volume > biggest) biggest = volume, body = m->color();
    }
    if (biggest < 0) return "";
    return "{\"role\":" + quoted(role) + ",\"name\":" + quoted(a->gameObject().name) + ",\"box\":[" + number(x0) + "," +
           number(y0) + "," + number(x1) + "," + number(y1) + "],\"color\":[" + number(body.r) + "," + number(body.g) +
           "," + number(body.b) + "]}";
}

}   // namespace

PageSettings parsePageQuery(const std::string& query) {
    PageSettings page;
    Options& o = page.options;
    std::string_view rest = query;
    if (!rest.empty() && rest.front() == '?') rest.remove_prefix(1);
    while (!rest.empty()) {
        const std::size_t amp = rest.find('&');
        const std::string_view item = rest.substr(0, amp);
        rest = amp == std::string_view::npos ? std::string_view() : rest.substr(amp + 1);
        if (item.empty()) continue;
        const std::size_t eq = item.find('=');
        const std::string key(item.substr(0, eq));
        const std::string value = eq == std::string_view::npos ? std::string() : unescaped(item.substr(eq + 1));
        if (key == "battle") {
            std::string error;
            if (auto picks = parsePickList(value, error)) o.battle = *picks;
            else std::printf("?battle=%s: %s; the game starts on its menu\n", value.c_str(), error.c_str());
        } else if (key == "seed") {
            std::uint64_t seed = 0;
            auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), seed);
            if (value.empty() || ec != std::errc() || end != value.data() + value.size())
                std::printf("?seed=%s: expected a whole number from 0; seed 1 is used\n", value.c_str());
            else o.seed = seed;
        } else if (key == "ads") {
            if (value == "mixed") o.ads.clear();
            else if (content::adNetworkModeNamed(value)) o.ads = value;
            else
                std::printf("?ads=%s: expected fill, nofill, error, slow or mixed; the seeded mix is used\n",
                            value.c_str());
        } else if (key == "replay") {
            page.replayUrl = value;
        } else if (key == "fast") {
            page.fast = value != "0";
        } else if (key == "autoplay") {
            page.autoplay = value != "0";
        } else {
            std::printf("?%s: not a setting of the game (battle, seed, ads, replay, fast, autoplay); ignored\n",
                        key.c_str());
        }
    }
    return page;
}

namespace {

void startAutoplayer() {
    game->player = std::make_unique<Autoplayer>(game->options.seed, AutoplaySkill{});
    game->player->playScreens(game->options.battle.empty());
}

// The world of game `gameNumber` of what is played now (the page's game, or the replayed log's),
// and the run its presses go through. The page's own game keeps the player's save record in the
// browser; a replay plays with the one its log names and writes nothing there.
void beginGame(int gameNumber) {
    game->run.reset();
    game->world.reset();
    game->gameNumber = gameNumber;
    game->replayed = 0;
    Options o = game->options;
    o.seed += static_cast<std::uint64_t>(gameNumber - 1);   // a log's battles are seeded S, S+1, ...
    fc::Services services;
    services.log = fc::Log::toStdout();   // the page's console
    services.store = game->replay ? servicesOf(o).store : std::make_shared<BrowserStore>();
    services.audio = game->audio;
    services.opener = openInBrowser;
    // the page's adverts wait for their close button, as in the window; a replay's as its log's did
    game->adsClosedByPlayer = !game->replay || o.replayOfWindow;
    game->world =
        makeGameWorld(o.seed, o.shuffleUpdates, adNetworkModeOf(o), game->adsClosedByPlayer, std::move(services));
    if (!o.battle.empty()) content::requestBattle(*game->world, o.battle);
    game->soundsMade = false;
    game->world->setRenderCallback([] {
        if (!game->draw) return;
        startupPhase("first frame's game logic");
        game->renderer.render(*game->world, game->canvasWidth, game->canvasHeight);
    });
    game->run = std::make_unique<PlayerRun>(o, *game->world, "browser", gameNumber);
    startupPhase("world built");
}

// The log at `url` (the page's ?replay=), fetched and played; a failure is said in the console.
void fetchReplay(const std::string& url) {
    EM_ASM(
        {
            var url = UTF8ToString($0);
            fetch(url)
                .then(function(r) {
                    if (!r.ok) throw new Error('HTTP ' + r.status);
                    return r.text();
                })
                .then(function(text) {
                    Module.ccall('fc_web_play_log', 'number', [ 'string', 'string' ], [ text, url ]);
                })
                .catch(function(e) {
                    console.log('?replay=' + url + ': the log could not be fetched (' + e.message + ')');
                });
        },
        url.c_str());
}

}   // namespace

bool playLog(const std::string& text, const std::string& name) {
    if (!game) return false;
    std::string error;
    std::optional<InputLog> log =
        InputLog::parse(text, name, fc::kReferenceScreen.width, fc::kReferenceScreen.height, error);
    Options o = game->page.options;
    // a recorded log plays its own game; one written by hand the page's
    if (!log || (log->recordedIn() && !takeGameFromLog(o, *log->recordedIn(), name, error))) {
        std::printf("%s\n", error.c_str());
        return false;
    }
    game->options = o;
    game->replay = std::move(log);
    game->replayDone = false;
    game->drawnAtEnd = false;
    game->toldBefore.clear();
    game->player.reset();
    std::printf("replaying %s\n", name.c_str());
    beginGame(1);
    return true;
}

void autoplayFromHere(bool fast, bool untilBattleEnds) {
    if (!game || !game->world || game->replay) return;
    startAutoplayer();
    game->fast = fast;
    game->playerUntilEnded = untilBattleEnds ? game->run->gamesEnded() : -1;
}

void startWebGame(const PageSettings& page) {
    const double startMs = emscripten_get_now();
    game = new WebGame;
    game->startMs = startMs;
    game->page = page;
    game->options = page.options;
    game->fast = page.fast;

    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = EM_FALSE;
    // the picture is drawn straight into the canvas, which the browser shows as it stands: an
    // offscreen picture copied over would cost a full-screen copy every frame; the stencil is
    // there so the depth is cleared as one with it, as in the window
    attributes.depth = EM_TRUE;
    attributes.stencil = EM_TRUE;
    attributes.antialias = EM_FALSE;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(kCanvas, &attributes);
    if (context <= 0) {
        std::printf("this browser cannot draw WebGL 2; the game cannot start\n");
        EM_ASM({
            var n = document.getElementById('nowebgl');
            if (n) n.style.display = 'flex';
        });
        return;
    }
    emscripten_webgl_make_context_current(context);
    startupPhase("context created");
    game->renderer.setOffscreen(false);
    if (!game->renderer.init()) {
        std::printf("the renderer could not be set up; the game cannot start\n");
        return;
    }
    startupPhase("renderer set up");
    fitCanvasToPage();
    game->audio = std::make_shared<OpenAlAudio>();
    game->audio->open(*fc::Log::toStdout());
    startupPhase("audio opened");
    if (page.replayUrl.empty()) {
        if (page.autoplay) startAutoplayer();
        beginGame(1);
    } else {
        fetchReplay(page.replayUrl);   // the game starts once the log is here
    }
    listenForInput();

    game->lastTurnMs = emscripten_get_now();
    game->owedMs = kFramePeriodMs;
    // the first frame now rather than at the next animation frame: its picture is up a display
    // frame sooner; the frames after it keep the display's rhythm
    onAnimationFrame();
    emscripten_set_main_loop(onAnimationFrame, 0, EM_FALSE);
}

std::string webState() {
    if (!game || !game->world || !game->run) return "{\"frame\":0}";
    fc::World& world = *game->world;
    std::string s = "{\"frame\":" + std::to_string(world.frameCount());
    s += ",\"time\":" + number(world.time());
    s += ",\"firstFrameMs\":" + number(game->firstFrameMs);
    s += ",\"startMs\":" + number(game->startMs);
    s += ",\"startup\":[";
    for (std::size_t i = 0; i < game->startup.size(); ++i)
        s += (i ? ",[" : "[") + quoted(game->startup[i].first) + "," + number(game->startup[i].second) + "]";
    s += "]";
    s += ",\"frameMs\":{\"median\":" + number(game->times.quantile(0.5)) +
         ",\"p99\":" + number(game->times.quantile(0.99)) + ",\"count\":" + std::to_string(game->times.count()) + "}";
    s += ",\"intervalMs\":{\"median\":" + number(game->intervals.quantile(0.5)) +
         ",\"p99\":" + number(game->intervals.quantile(0.99)) + "}";
    s += ",\"canvas\":[" + std::to_string(game->canvasWidth) + "," + std::to_string(game->canvasHeight) + "]";
    s += ",\"playState\":" + std::to_string(PlayerTurnScript::playState.get());
    s += ",\"playerHealth\":" + number(HealthBarScript::pCurrentHealth.get());
    s += ",\"enemyHealth\":" + number(HealthBarScript::eCurrentHealth.get());
    s += ",\"screens\":[";
    bool first = true;
    for (fc::GameObject* root : world.roots()) {
        if (!root->activeInHierarchy()) continue;
        s += (first ? "" : ",") + quoted(root->name);
        first = false;
    }
    s += "],\"advert\":" + advertJson(world);
    s += ",\"banner\":" + bannerJson(world);
    s += ",\"paused\":" + std::string(gamePaused(world) ? "true" : "false");
    s += ",\"tappable\":[" + controlsJson(world);
    s += "],\"fighters\":[";
    first = true;
    for (auto [role, animator] :
         {std::pair{"main", &PlayerTurnScript::mainAnim}, std::pair{"enemy", &PlayerTurnScript::enemyAnim}}) {
        const std::string f = fighterJson(role, animator->get());
        if (f.empty()) continue;
        s += (first ? "" : ",") + f;
        first = false;
    }
    s += "],\"unlocked\":[";
    first = true;
    if (SaveManager* save = SaveManager::Instance.get().get())
        for (int i = 0; i < SaveManager::kGalleryCount; ++i)
            if (save->IsCharOwned(i)) {
                s += (first ? "" : ",") + std::to_string(i);
                first = false;
            }
    s += "],\"storedAtStart\":" + std::string(SaveManager::notFirstGame.get() ? "true" : "false");
    // the lines headless autoplay prints for this game, the presses and whether it is over
    s += ",\"summary\":[";
    first = true;
    const std::string told = game->toldBefore + game->run->told();
    for (std::size_t at = 0, end = 0; (end = told.find('\n', at)) != std::string::npos; at = end + 1) {
        s += (first ? "" : ",") + quoted(told.substr(at, end - at));
        first = false;
    }
    s += "],\"presses\":" + std::to_string(game->run->presses());
    const bool over = game->replay ? game->replayDone : game->run->gameOver();
    s += ",\"gameOver\":" + std::string(over ? "true" : "false");
    s += ",\"gamesEnded\":" + std::to_string(game->run->gamesEnded());
    s += ",\"replaying\":" + std::string(game->replay ? "true" : "false") + "}";
    return s;
}

}   // namespace frontend

extern "C" {

// The page's test hooks: the state record, and the unlock request the selection screens raise
// when a fusion opens a gallery character (the save manager writes it on its next frame).
EMSCRIPTEN_KEEPALIVE const char* fc_web_state() {
    static std::string text;
    text = frontend::webState();
    return text.c_str();
}

// A log dropped on the page or fetched from ?replay=URL: played from its start, in place of the
// game on screen.
EMSCRIPTEN_KEEPALIVE int fc_web_play_log(const char* text, const char* name) {
    return frontend::playLog(text, name) ? 1 : 0;
}

// The autoplayer takes over the game on screen (for tests: a run begun by touch, played to its
// end). `mode` 0: at the game's pace; 1: its frames as fast as they go; 2: fast to the end of the
// battle under way, then the game is the player's again at its own pace.
EMSCRIPTEN_KEEPALIVE void fc_web_autoplay(int mode) { frontend::autoplayFromHere(mode != 0, mode == 2); }

EMSCRIPTEN_KEEPALIVE void fc_web_unlock(int index) {
    SaveManager::charToOpen = index;
    SaveManager::executeSave = true;
}
}
