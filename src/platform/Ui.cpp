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

Widget* topmostAt(World& world, Vec2 p) {
    Widget* top = nullptr;
    for (auto& [key, w] : orderedWidgets(world))
        if (takesTaps(w) && w->containsPoint(p)) top = w;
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
    std::vector<TapCandidate> out;
    for (auto& [key, w] : orderedWidgets(world))
        if (takesTaps(w)) out.push_back(TapCandidate{w, key.first, key.second});
    return out;
}

std::vector<Widget*> widgetsInDrawOrder(World& world) {
    std::vector<Widget*> out;
    for (auto& [key, w] : orderedWidgets(world)) out.push_back(w);
    return out;
}

}  // namespace fc
