#include "platform/Ui.h"

#include <algorithm>
#include <array>

#include "platform/GameObject.h"
#include "platform/Render.h"
#include "platform/World.h"

namespace fc {
namespace {

// Widgets outside every canvas (the pictures a character carries for the screens to take) are
// not drawn: they have no place on the screen.
void collectDrawOrder(GameObject& o, int sortOrder, bool underCanvas,
                      std::vector<std::pair<std::pair<int, int>, Widget*>>& out, int& index) {
    if (!o.activeInHierarchy()) return;
    if (Canvas* c = o.getComponent<Canvas>()) {
        if (!c->isShown()) return;
        sortOrder = c->sortOrder;
        underCanvas = true;
    }
    if (underCanvas)
        for (auto& comp : o.components())
            if (auto* w = dynamic_cast<Widget*>(comp.get()); w && w->isEnabled())
                out.push_back({{sortOrder, index++}, w});
    for (GameObject* ch : o.children()) collectDrawOrder(*ch, sortOrder, underCanvas, out, index);
}

std::vector<std::pair<std::pair<int, int>, Widget*>> orderedWidgets(const World& world) {
    std::vector<std::pair<std::pair<int, int>, Widget*>> all;
    int index = 0;
    for (GameObject* r : world.roots()) collectDrawOrder(*r, 0, false, all, index);
    std::stable_sort(all.begin(), all.end(), [](auto& a, auto& b) { return a.first < b.first; });
    return all;
}

}   // namespace
namespace {
// Where the widgets a tap can reach begin in a tap search's list (topmost last): at the topmost
// covering layer, since nothing drawn beneath it takes a tap; 0 when none shows.
std::size_t reachableFrom(const std::vector<TapCandidate>& candidates) {
    for (std::size_t i = candidates.size(); i > 0; --i)
        if (candidates[i - 1].widget->coversScreen) return i - 1;
    return 0;
}

// The topmost widget a tap at the point reaches, if it takes taps: the topmost under the point
// that takes or blocks taps, at or over the topmost covering layer; off all of those, the covering
// layer itself, which lies over the whole screen.
struct Box {
    Vec2 min, max;
    [[nodiscard]] bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    [[nodiscard]] bool overlaps(const Box& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
};

Box drawnBox(const Widget& w) {
    const Vec2 c = w.screenCentre(), h = w.screenSize() * 0.5f;
    return {c - h, c + h};
}

bool growsTouchArea(const Widget& w) { return w.takesTaps() && !w.coversScreen; }

// The drawing grown evenly about its centre to the smallest touch size.
Box grownBox(const Widget& w, Vec2 minSize) {
    const Vec2 c = w.screenCentre(), h = w.screenSize() * 0.5f;
    const Vec2 g(std::max(h.x, minSize.x * 0.5f), std::max(h.y, minSize.y * 0.5f));
    return {c - g, c + g};
}

// Cuts `area` (grown from `drawn`) back to its side of the middle of the gap between `drawn` and a
// neighbour's drawing, along the axis that gap is widest on. Drawings that overlap are left alone.
void cutAgainst(Box& area, const Box& drawn, const Box& other) {
    const float gapX = std::max(other.min.x - drawn.max.x, drawn.min.x - other.max.x);
    const float gapY = std::max(other.min.y - drawn.max.y, drawn.min.y - other.max.y);
    if (gapX < 0 && gapY < 0) return;
    if (gapX >= gapY) {
        if (other.min.x >= drawn.max.x) area.max.x = std::min(area.max.x, (drawn.max.x + other.min.x) * 0.5f);
        else area.min.x = std::max(area.min.x, (other.max.x + drawn.min.x) * 0.5f);
    } else {
        if (other.min.y >= drawn.max.y) area.max.y = std::min(area.max.y, (drawn.max.y + other.min.y) * 0.5f);
        else area.min.y = std::max(area.min.y, (other.max.y + drawn.min.y) * 0.5f);
    }
}

// The touch area of candidates[i] among the controls a tap can reach (from `from` on).
Box touchAreaOf(const std::vector<TapCandidate>& candidates, std::size_t from, std::size_t i, Vec2 minSize) {
    const Widget& w = *candidates[i].widget;
    if (!growsTouchArea(w) || (minSize.x <= 0 && minSize.y <= 0)) return drawnBox(w);
    const Box drawn = drawnBox(w);
    const Box grown = grownBox(w, minSize);
    Box area = grown;
    for (std::size_t j = from; j < candidates.size(); ++j) {
        const Widget& o = *candidates[j].widget;
        if (j == i || !growsTouchArea(o)) continue;
        if (grown.overlaps(grownBox(o, minSize))) cutAgainst(area, drawn, drawnBox(o));
    }
    return area;
}

// A tap that fell on no control's drawing: the topmost control drawn over `begin` whose touch
// area holds the point.
Widget* touchAreaAt(const std::vector<TapCandidate>& candidates, std::size_t from, std::size_t begin, Vec2 p,
                    Vec2 minSize) {
    for (std::size_t i = candidates.size(); i > begin; --i)
        if (growsTouchArea(*candidates[i - 1].widget) && touchAreaOf(candidates, from, i - 1, minSize).contains(p))
            return candidates[i - 1].widget;
    return nullptr;
}

Widget* topmostAt(World& world, Vec2 p) {
    static thread_local std::vector<TapCandidate> candidates;   // kept: a tap allocates nothing
    tapLayers(world, candidates);
    const std::size_t from = reachableFrom(candidates);
    std::size_t topIndex = candidates.size();
    for (std::size_t i = from; i < candidates.size(); ++i)
        if (candidates[i].widget->containsPoint(p)) topIndex = i;
    Widget* top = topIndex < candidates.size() ? candidates[topIndex].widget : nullptr;
    const Vec2 minSize = world.input().minTouchSize;
    if ((!top || !top->takesTaps()) && (minSize.x > 0 || minSize.y > 0)) {
        // off every drawing, or on a panel: a control drawn over it whose touch area holds the point
        if (Widget* near = touchAreaAt(candidates, from, top ? topIndex + 1 : from, p, minSize)) return near;
    }
    if (!top && from < candidates.size() && candidates[from].widget->coversScreen) top = candidates[from].widget;
    return top && top->takesTaps() ? top : nullptr;
}

ScreenCover* coverUp(const World& world) {
    for (const auto& cover : world.screenCovers())
        if (cover && cover->isCoveringScreen()) return cover.get();
    return nullptr;
}

void watch(World& world, const InputEvent& e, const Widget& w) {
    if (world.input().tapWatch) world.input().tapWatch(e, w);
}

// Runs the handlers in turn without copying them. A handler may change the list while it runs: it
// is moved out of its place and goes back only if the place is still empty. A handler added to the
// list waits for the next press; a list bound afresh (a button rebinding itself) is what runs from
// then on, and the rest of the old one does not.
void runAll(std::vector<std::function<void()>>& fns) {
    const std::size_t n = fns.size();
    for (std::size_t i = 0; i < n && i < fns.size(); ++i) {
        if (!fns[i]) continue;
        std::function<void()> f = std::move(fns[i]);
        fns[i] = nullptr;
        f();
        if (i < fns.size() && !fns[i]) fns[i] = std::move(f);
    }
}
}   // namespace

Vec2 Widget::screenCentre() const {
    const Vec3 p = transform().position();
    return Vec2(p.x, p.y);
}

Vec2 Widget::screenSize() const {
    const Vec3 s = transform().lossyScale();
    return Vec2(size.x * std::fabs(s.x), size.y * std::fabs(s.y));
}

bool Widget::containsPoint(Vec2 p) const {
    const Vec2 c = screenCentre();
    const Vec2 h = screenSize() * 0.5f;
    return p.x >= c.x - h.x && p.x <= c.x + h.x && p.y >= c.y - h.y && p.y <= c.y + h.y;
}

bool Widget::isVisible() const {
    if (!isActiveAndEnabled()) return false;
    // Canvases are few: ask each whether it holds this widget.
    bool underCanvas = false;
    const GameObject& self = gameObject();
    for (const Canvas* c : world().canvases()) {
        const GameObject& co = c->gameObject();
        if (&co != &self && !self.isDescendantOf(co)) continue;
        if (!c->isShown()) return false;
        underCanvas = true;
    }
    return underCanvas;
}

bool Canvas::isShown() const {
    if (!isEnabled()) return false;
    const Camera* camera = renderCamera.get();
    return !camera || camera->isEnabled();
}

void Button::click() {
    if (!interactable || !isVisible()) return;
    runAll(onClick);
}

void TapTarget::press() {
    if (!isVisible()) return;
    runAll(onPress);
}

bool screenCovered(const World& world) { return coverUp(world) != nullptr; }

namespace {
// A press held since before a layer came over it is let go of: its button's release runs (a held
// button stops), but it clicks only when a tap at the release point would reach it now.
void release(World& world, const InputEvent& e, bool covered) {
    Input& input = world.input();
    if (Button* b = input.pressedButton.get()) {
        runAll(b->onPointerUp);
        if (!covered && topmostAt(world, e.position) == b) {
            watch(world, e, *b);
            runAll(b->onClick);
        }
    }
    if (TapTarget* t = input.pressedTarget.get()) runAll(t->onRelease);
    input.pressedButton.reset();
    input.pressedTarget.reset();
}
}   // namespace

void deliverPointerEvent(World& world, const InputEvent& e) {
    ScreenCover* cover = coverUp(world);
    if (e.kind == InputKind::PointerUp) {
        release(world, e, cover != nullptr);
        if (cover) cover->takePointerEvent(e);
        return;
    }
    if (cover) {
        cover->takePointerEvent(e);
        return;
    }
    Widget* top = topmostAt(world, e.position);
    if (!top) return;
    if (auto* b = dynamic_cast<Button*>(top)) {
        watch(world, e, *b);
        runAll(b->onPointerDown);
        if (e.kind == InputKind::Tap) {
            runAll(b->onPointerUp);
            if (b->interactable && b->isVisible()) runAll(b->onClick);
        } else {
            world.input().pressedButton = Ref<Button>(b);
        }
    } else if (auto* t = dynamic_cast<TapTarget*>(top)) {
        watch(world, e, *t);
        runAll(t->onPress);
        if (e.kind == InputKind::Tap) runAll(t->onRelease);
        else world.input().pressedTarget = Ref<TapTarget>(t);
    }
}

namespace {
// The back button of the topmost covering layer, if it has one.
Button* layersBackButton(const World& world) {
    static thread_local std::vector<TapCandidate> candidates;
    tapLayers(world, candidates);
    const std::size_t from = reachableFrom(candidates);
    if (from >= candidates.size() || !candidates[from].widget->coversScreen) return nullptr;
    return candidates[from].widget->backButton.get();
}
}   // namespace

bool deliverBackKey(World& world) {
    if (ScreenCover* cover = coverUp(world)) {
        cover->takeBackKey();
        return true;
    }
    Button* way = layersBackButton(world);
    if (!way) return false;
    way->click();
    return true;
}

bool backKeyTakenByLayer(const World& world) { return coverUp(world) || layersBackButton(world); }

namespace {
// Where a widget stands in drawing order: its root's creation order, then its place among its
// siblings at each level, then its place among its object's components.
constexpr int kMostDrawDepth = 24;   // levels of a widget's place below its root that count

struct DrawKey {
    std::uint64_t root = 0;
    std::array<std::uint16_t, kMostDrawDepth> path{};
    int depth = 0;
    bool operator<(const DrawKey& o) const {
        if (root != o.root) return root < o.root;
        const int n = std::min(depth, o.depth);
        for (int i = 0; i < n; ++i)
            if (path[i] != o.path[i]) return path[i] < o.path[i];
        return depth < o.depth;
    }
};

DrawKey drawKey(const Widget& w) {
    std::array<std::uint16_t, kMostDrawDepth> reversed{};
    int n = 0;
    const auto& comps = w.gameObject().components();
    for (std::size_t k = 0; k < comps.size(); ++k)
        if (comps[k].get() == &w) reversed[n++] = static_cast<std::uint16_t>(k);
    const GameObject* o = &w.gameObject();
    for (; o->parent() && n < kMostDrawDepth; o = o->parent()) {
        const auto& sib = o->parent()->children();
        reversed[n++] = static_cast<std::uint16_t>(std::find(sib.begin(), sib.end(), o) - sib.begin());
    }
    DrawKey key;
    key.root = o->serial();
    key.depth = n;
    for (int i = 0; i < n; ++i) key.path[i] = reversed[n - 1 - i];
    return key;
}
}   // namespace

namespace {
struct CanvasPlace {
    const GameObject* object;
    const Canvas* canvas;
    bool shown;
};

// The canvas a widget is drawn on (the nearest one at or above its object, the first of that
// object's, as getComponentInParent finds it) when every canvas holding it is shown, as isVisible
// asks; null otherwise. One walk up from the widget, against the canvases' objects.
const Canvas* shownCanvasOf(const Widget& w, const std::vector<CanvasPlace>& canvases) {
    const Canvas* nearest = nullptr;
    for (const GameObject* o = &w.gameObject(); o; o = o->parent()) {
        for (const CanvasPlace& c : canvases) {
            if (c.object != o) continue;
            if (!c.shown) return nullptr;
            if (!nearest) nearest = c.canvas;
        }
    }
    return nearest;
}
}   // namespace

void tapLayers(const World& world, std::vector<TapCandidate>& out) {
    // Cheap checks first over every widget; only the few that take or block taps now are put in order.
    out.clear();
    static thread_local std::vector<CanvasPlace> canvases;   // kept: a search allocates nothing
    canvases.clear();
    for (const Canvas* c : world.canvases()) canvases.push_back({&c->gameObject(), c, c->isShown()});
    for (std::uint32_t place : world.widgetPlaces()) {
        if (!world.isRunnableAt(place)) continue;
        auto* w = static_cast<Widget*>(world.componentAt(place));
        if (!(w->blocksTaps || w->coversScreen || w->takesTaps()) || !w->isActiveAndEnabled()) continue;
        if (const Canvas* c = shownCanvasOf(*w, canvases)) out.push_back(TapCandidate{w, c->sortOrder, 0});
    }
    if (out.size() > 1) {
        // Keys once per candidate, in a kept buffer (a search neither allocates nor clears more than
        // it uses), then a small insertion sort for a handful of candidates, else a stable sort.
        static thread_local std::vector<std::pair<DrawKey, TapCandidate>> keyed;
        keyed.clear();
        for (const TapCandidate& c : out) keyed.emplace_back(drawKey(*c.widget), c);
        auto before = [](const std::pair<DrawKey, TapCandidate>& a, const std::pair<DrawKey, TapCandidate>& b) {
            if (a.second.sortOrder != b.second.sortOrder) return a.second.sortOrder < b.second.sortOrder;
            return a.first < b.first;
        };
        constexpr std::size_t kFewCandidates = 64;
        if (keyed.size() > kFewCandidates) {
            std::stable_sort(keyed.begin(), keyed.end(), before);
        } else {
            for (std::size_t i = 1; i < keyed.size(); ++i)
                for (std::size_t j = i; j > 0 && before(keyed[j], keyed[j - 1]); --j) std::swap(keyed[j], keyed[j - 1]);
        }
        for (std::size_t i = 0; i < out.size(); ++i) out[i] = keyed[i].second;
    }
    for (std::size_t i = 0; i < out.size(); ++i) out[i].drawIndex = static_cast<int>(i);
}

void tappableWidgets(const World& world, std::vector<TapCandidate>& out) {
    if (screenCovered(world)) {
        out.clear();
        return;
    }
    tapLayers(world, out);
    // Keep the widgets that take taps, at or over the topmost covering layer, whose centre no
    // blocking panel above them covers. The list is compacted in place: the panels above place i
    // still stand where they were.
    const std::size_t n = out.size();
    std::size_t kept = 0;
    for (std::size_t i = reachableFrom(out); i < n; ++i) {
        const Widget& w = *out[i].widget;
        if (!w.takesTaps()) continue;
        bool covered = false;
        for (std::size_t j = i + 1; j < n && !covered; ++j)
            covered = !out[j].widget->takesTaps() && out[j].widget->containsPoint(w.screenCentre());
        if (covered) continue;
        out[kept] = out[i];
        out[kept].drawIndex = static_cast<int>(kept);
        ++kept;
    }
    out.resize(kept);
}

std::vector<TapCandidate> tappableWidgets(const World& world) {
    std::vector<TapCandidate> out;
    tappableWidgets(world, out);
    return out;
}

std::vector<TouchArea> touchAreas(const World& world) {
    std::vector<TouchArea> out;
    if (screenCovered(world)) return out;
    std::vector<TapCandidate> layers;
    tapLayers(world, layers);
    const std::size_t from = reachableFrom(layers);
    for (const TapCandidate& c : tappableWidgets(world)) {
        const auto it = std::find_if(layers.begin() + static_cast<std::ptrdiff_t>(from), layers.end(),
                                     [&](const TapCandidate& l) { return l.widget == c.widget; });
        if (it == layers.end()) continue;
        const Box area =
            touchAreaOf(layers, from, static_cast<std::size_t>(it - layers.begin()), world.input().minTouchSize);
        out.push_back({c.widget, area.min, area.max});
    }
    return out;
}

// The tap's own search: it only reads the world.
Widget* widgetTakingTapAt(const World& world, Vec2 p) {
    if (coverUp(world)) return nullptr;   // a full-screen advert takes it
    return topmostAt(const_cast<World&>(world), p);
}

std::vector<Widget*> widgetsInDrawOrder(const World& world) {
    std::vector<Widget*> out;
    for (auto& [key, w] : orderedWidgets(world)) out.push_back(w);
    return out;
}

}   // namespace fc
