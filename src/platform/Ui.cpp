#include "platform/Ui.h"

#include <algorithm>

#include "platform/ClassWide.h"
#include "platform/GameObject.h"
#include "platform/World.h"

namespace fc {
namespace {
// The button a pointer went down on, until it comes up.
ClassWide<Ref<Button>> gPressedButton;
ClassWide<Ref<TapTarget>> gPressedTarget;

Canvas* canvasOf(const GameObject& o) { return o.getComponentInParent<Canvas>(); }

void collectDrawOrder(GameObject& o, int sortOrder, std::vector<std::pair<std::pair<int, int>, Widget*>>& out, int& index) {
    if (!o.activeInHierarchy()) return;
    if (Canvas* c = o.getComponent<Canvas>()) {
        if (!c->isEnabled()) return;
        sortOrder = c->sortOrder;
    }
    for (auto& comp : o.components())
        if (auto* w = dynamic_cast<Widget*>(comp.get()); w && w->isEnabled()) out.push_back({{sortOrder, index++}, w});
    for (GameObject* ch : o.children()) collectDrawOrder(*ch, sortOrder, out, index);
}

std::vector<std::pair<std::pair<int, int>, Widget*>> orderedWidgets(World& world) {
    std::vector<std::pair<std::pair<int, int>, Widget*>> all;
    int index = 0;
    for (GameObject* r : world.roots()) collectDrawOrder(*r, 0, all, index);
    std::stable_sort(all.begin(), all.end(), [](auto& a, auto& b) { return a.first < b.first; });
    return all;
}

bool takesTaps(Widget* w) {
    if (auto* b = dynamic_cast<Button*>(w)) return b->interactable;
    return dynamic_cast<TapTarget*>(w) != nullptr;
}

}  // namespace
std::vector<TapCandidate> tappableWidgets(World& world);
namespace {
Widget* topmostAt(World& world, Vec2 p) {
    Widget* top = nullptr;
    for (const TapCandidate& c : tappableWidgets(world))
        if (c.widget->containsPoint(p)) top = c.widget;
    return top;
}

void runAll(const std::vector<std::function<void()>>& fns) {
    // A handler may change the list (a button rebinding itself); run a copy.
    const auto copy = fns;
    for (auto& f : copy) f();
}
}  // namespace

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
    for (const GameObject* o = &gameObject(); o; o = o->parent())
        if (Canvas* c = o->getComponent<Canvas>(); c && !c->isEnabled()) return false;
    return canvasOf(gameObject()) != nullptr;
}

void Button::click() {
    if (!interactable || !isVisible()) return;
    runAll(onClick);
}

void TapTarget::press() {
    if (!isVisible()) return;
    runAll(onPress);
}

void deliverPointerEvent(World& world, const InputEvent& e) {
    if (e.kind == InputKind::PointerUp) {
        if (Button* b = gPressedButton.get().get()) {
            runAll(b->onPointerUp);
            if (b->interactable && b->isVisible() && b->containsPoint(e.position)) runAll(b->onClick);
        }
        if (TapTarget* t = gPressedTarget.get().get()) runAll(t->onRelease);
        gPressedButton = Ref<Button>();
        gPressedTarget = Ref<TapTarget>();
        return;
    }
    Widget* top = topmostAt(world, e.position);
    if (!top) return;
    if (auto* b = dynamic_cast<Button*>(top)) {
        runAll(b->onPointerDown);
        if (e.kind == InputKind::Tap) {
            runAll(b->onPointerUp);
            if (b->interactable && b->isVisible()) runAll(b->onClick);
        } else {
            gPressedButton = Ref<Button>(b);
        }
    } else if (auto* t = dynamic_cast<TapTarget*>(top)) {
        runAll(t->onPress);
        if (e.kind == InputKind::Tap) runAll(t->onRelease);
        else gPressedTarget = Ref<TapTarget>(t);
    }
}

std::vector<TapCandidate> tappableWidgets(World& world) {
    // Cheap checks first over every widget; only the few that take taps now are put in order.
    std::vector<TapCandidate> out;
    for (Widget* w : world.widgets()) {
        if (!w->isEnabled() || !w->gameObject().activeInHierarchy() || !takesTaps(w) || !w->isVisible()) continue;
        const Canvas* c = canvasOf(w->gameObject());
        out.push_back(TapCandidate{w, c ? c->sortOrder : 0, 0});
    }
    if (out.size() > 1) {
        // Hierarchy order: compare the paths of child positions from the root.
        std::vector<std::pair<std::vector<int>, std::size_t>> paths;
        const std::vector<GameObject*> roots = world.roots();
        for (std::size_t i = 0; i < out.size(); ++i) {
            std::vector<int> path;
            const GameObject* o = &out[i].widget->gameObject();
            for (; o->parent(); o = o->parent()) {
                const auto& sib = o->parent()->children();
                path.push_back(static_cast<int>(std::find(sib.begin(), sib.end(), o) - sib.begin()));
            }
            path.push_back(static_cast<int>(std::find(roots.begin(), roots.end(), o) - roots.begin()));
            std::reverse(path.begin(), path.end());
            // Components of one object keep their order on it.
            const auto& comps = out[i].widget->gameObject().components();
            for (std::size_t k = 0; k < comps.size(); ++k)
                if (comps[k].get() == out[i].widget) path.push_back(-1000 + static_cast<int>(k));
            paths.emplace_back(std::move(path), i);
        }
        std::sort(paths.begin(), paths.end());
        std::vector<TapCandidate> sorted;
        for (std::size_t rank = 0; rank < paths.size(); ++rank) {
            TapCandidate c = out[paths[rank].second];
            c.drawIndex = static_cast<int>(rank);
            sorted.push_back(c);
        }
        std::stable_sort(sorted.begin(), sorted.end(), [](const TapCandidate& a, const TapCandidate& b) { return a.sortOrder < b.sortOrder; });
        out = std::move(sorted);
    }
    return out;
}

std::vector<Widget*> widgetsInDrawOrder(World& world) {
    std::vector<Widget*> out;
    for (auto& [key, w] : orderedWidgets(world)) out.push_back(w);
    return out;
}

}  // namespace fc
