#include "frontend/web/WebRunner.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <memory>

#include "app/SaveManager.h"
#include "battle/HealthBarScript.h"
#include "battle/PlayerTurnScript.h"
#include "content/BattleStart.h"
#include "frontend/runner/HeadlessRunner.h"
#include "frontend/web/BrowserStore.h"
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

struct WebGame {
    Options options;
    std::unique_ptr<fc::World> world;
    Renderer renderer;
    std::shared_ptr<OpenAlAudio> audio;
    FrameTimes times;       // the work of each game frame
    FrameTimes intervals;   // real time from one game frame to the next
    double lastFrameMs = -1;
    int canvasWidth = 0, canvasHeight = 0;   // drawing-buffer pixels
    double pageWidth = 0, pageHeight = 0;    // the canvas in page pixels
    long touch = kNoTouch;                   // the finger that holds the press
    bool overlay = false;
    double lastTurnMs = 0, owedMs = 0;
    double firstFrameMs = -1;   // page time when the first frame was shown
};

WebGame* game = nullptr;   // the page's one game, alive until the page goes

// ---- input -------------------------------------------------------------------------------------

fc::Vec2 pageToReference(double x, double y) {
    return windowToReference(game->renderer.uiView(), fc::Vec2(static_cast<float>(x), static_cast<float>(y)),
                             static_cast<int>(game->pageWidth), static_cast<int>(game->pageHeight));
}

// The first finger down presses; it releases where it leaves the screen. Other fingers are
// ignored, so a second touch never taps anything while the first is held.
EM_BOOL onTouch(int type, const EmscriptenTouchEvent* e, void*) {
    fc::Input& input = game->world->input();
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        if (!t.isChanged) continue;
        const fc::Vec2 p = pageToReference(static_cast<double>(t.targetX), static_cast<double>(t.targetY));
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART && game->touch == kNoTouch) {
            game->touch = t.identifier;
            input.queuePointerDown(p);
        } else if ((type == EMSCRIPTEN_EVENT_TOUCHEND || type == EMSCRIPTEN_EVENT_TOUCHCANCEL) &&
                   t.identifier == game->touch) {
            game->touch = kNoTouch;
            input.queuePointerUp(p);
        }
    }
    return EM_TRUE;   // no page scrolling or zooming, and no mouse events made up from the touch
}

EM_BOOL onMouse(int type, const EmscriptenMouseEvent* e, void*) {
    if (e->button != 0) return EM_FALSE;
    const fc::Vec2 p = pageToReference(static_cast<double>(e->targetX), static_cast<double>(e->targetY));
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) game->world->input().queuePointerDown(p);
    else game->world->input().queuePointerUp(p);
    return EM_TRUE;
}

EM_BOOL onKey(int, const EmscriptenKeyboardEvent* e, void*) {
    const std::string_view key = e->key;
    if (key == "Escape") game->world->input().queueBackKey();
    else if (key == "F3") game->overlay = !game->overlay;
    else return EM_FALSE;
    return EM_TRUE;
}

void listenForInput() {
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
}

void runGameFrame() {
    const double start = emscripten_get_now();
    if (game->lastFrameMs >= 0) game->intervals.add(start - game->lastFrameMs);
    game->lastFrameMs = start;
    fitCanvasToPage();
    game->renderer.setOverlay(game->overlay ? game->times.overlayText() : std::string());
    // the game waits behind a full-screen advert, as a phone's app does, until its close button is tapped
    game->world->frame(gameFrameTime(*game->world, true));
    game->audio->update();
    game->renderer.present(game->canvasWidth, game->canvasHeight);
    const double end = emscripten_get_now();
    game->times.add(end - start);
    if (game->firstFrameMs < 0) game->firstFrameMs = end;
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

// The full-screen advert up now, with its close button where a finger would tap it; empty when none.
std::string advertJson(const fc::World& world) {
    const AdScreen ads = adScreenOf(world);
    if (!ads.fullScreenUp()) return "null";
    const bool video = ads.full.kind == fc::ShownAdvertKind::RewardedVideo;
    return std::string("{\"kind\":") + (video ? "\"video\"" : "\"interstitial\"") +
           ",\"framesLeft\":" + std::to_string(ads.full.framesLeft) + ",\"close\":{" +
           pageRect(kAdCloseCentre, kAdCloseSize) + "}}";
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

Options parsePageQuery(const std::string& query) {
    Options o;
    std::string_view rest = query;
    if (!rest.empty() && rest.front() == '?') rest.remove_prefix(1);
    while (!rest.empty()) {
        const std::size_t amp = rest.find('&');
        const std::string_view item = rest.substr(0, amp);
        rest = amp == std::string_view::npos ? std::string_view() : rest.substr(amp + 1);
        if (item.empty()) continue;
        const std::size_t eq = item.find('=');
        const std::string key(item.substr(0, eq));
        std::string value;
        if (eq != std::string_view::npos) {
            // the page's address may carry the commas as %2C
            const std::string_view raw = item.substr(eq + 1);
            for (std::size_t i = 0; i < raw.size(); ++i) {
                if (raw[i] == '%' && i + 2 < raw.size() &&
                    (raw.substr(i + 1, 2) == "2C" || raw.substr(i + 1, 2) == "2c")) {
                    value += ',';
                    i += 2;
                } else {
                    value += raw[i];
                }
            }
        }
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
        } else {
            std::printf("?%s: not a setting of the game (battle, seed); ignored\n", key.c_str());
        }
    }
    return o;
}

void startWebGame(const Options& options) {
    game = new WebGame;
    game->options = options;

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
    game->renderer.setOffscreen(false);
    if (!game->renderer.init()) {
        std::printf("the renderer could not be set up; the game cannot start\n");
        return;
    }
    fitCanvasToPage();

    fc::Services services;
    services.log = fc::Log::toStdout();   // the page's console
    game->audio = std::make_shared<OpenAlAudio>();
    game->audio->open(*services.log);
    services.store = std::make_shared<BrowserStore>();   // the player's save, kept by the browser
    services.audio = game->audio;
    services.opener = openInBrowser;
    game->world =
        makeGameWorld(options.seed, options.shuffleUpdates, content::AdNetworkMode::Mixed, true, std::move(services));
    if (!options.battle.empty()) content::requestBattle(*game->world, options.battle);
    game->audio->prepare(*game->world);
    game->world->setRenderCallback([] { game->renderer.render(*game->world, game->canvasWidth, game->canvasHeight); });
    listenForInput();

    game->lastTurnMs = emscripten_get_now();
    game->owedMs = kFramePeriodMs;   // the first animation frame draws
    emscripten_set_main_loop(onAnimationFrame, 0, EM_FALSE);
}

std::string webState() {
    if (!game || !game->world) return "{\"frame\":0}";
    fc::World& world = *game->world;
    std::string s = "{\"frame\":" + std::to_string(world.frameCount());
    s += ",\"time\":" + number(world.time());
    s += ",\"firstFrameMs\":" + number(game->firstFrameMs);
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
    s += ",\"tappable\":[";
    first = true;
    for (const fc::TapCandidate& c : fc::tappableWidgets(world)) {
        s += std::string(first ? "" : ",") + "{\"name\":" + quoted(c.widget->gameObject().name) + "," +
             pageRect(*c.widget) + "}";
        first = false;
    }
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
    s += "],\"storedAtStart\":" + std::string(SaveManager::notFirstGame.get() ? "true" : "false") + "}";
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

EMSCRIPTEN_KEEPALIVE void fc_web_unlock(int index) {
    SaveManager::charToOpen = index;
    SaveManager::executeSave = true;
}
}
