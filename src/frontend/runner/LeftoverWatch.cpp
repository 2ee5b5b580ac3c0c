#include "frontend/runner/LeftoverWatch.h"

#include <cstdio>

#include "battle/CharStatusScript.h"
#include "platform/GameObject.h"
#include "platform/Render.h"
#include "platform/Ui.h"
#include "platform/World.h"
#include "signals/BattlePhase.h"

namespace frontend {

namespace {

// The camera the window draws through: an enabled camera on an active object, the deepest on top.
const fc::Camera* activeCamera(const fc::GameObject& o, const fc::Camera* best) {
    if (!o.activeInHierarchy()) return best;
    if (const auto* cam = o.getComponent<fc::Camera>(); cam && cam->isEnabled())
        if (!best || cam->depth >= best->depth) best = cam;
    for (const fc::GameObject* child : o.children()) best = activeCamera(*child, best);
    return best;
}

// A view is the object under the scene's root that holds the camera (its lens may sit below it).
const fc::GameObject& viewOf(const fc::GameObject& lens) {
    const fc::GameObject* view = &lens;
    while (view->parent() && view->parent()->parent()) view = view->parent();
    return *view;
}

// The camera the selection screens are drawn through: the hub's, where the player comes back to.
const fc::Camera* homeCamera(const fc::GameObject& o) {
    if (const auto* canvas = o.getComponent<fc::Canvas>(); canvas && canvas->renderCamera)
        return canvas->renderCamera.get();
    for (const fc::GameObject* child : o.children())
        if (const fc::Camera* home = homeCamera(*child)) return home;
    return nullptr;
}

// The root that holds the battle's fighter containers (the roles of hero, partner and enemies).
const fc::GameObject* battleStage(const fc::GameObject& o) {
    if (const auto* roles = o.getComponent<CharStatusScript>();
        roles && roles->StatusNumber >= FighterRole::kHero && roles->StatusNumber <= FighterRole::kWaitingEnemy) {
        const fc::GameObject* root = &o;
        while (root->parent()) root = root->parent();
        return root;
    }
    for (const fc::GameObject* child : o.children())
        if (const fc::GameObject* stage = battleStage(*child)) return stage;
    return nullptr;
}

// The particle effects playing: the window draws each one wherever it stands.
void playingEffects(const fc::GameObject& o, std::vector<const fc::Component*>& out) {
    if (!o.activeInHierarchy()) return;
    if (const auto* effect = o.getComponent<fc::ParticleEffect>(); effect && effect->isPlaying()) out.push_back(effect);
    for (const fc::GameObject* child : o.children()) playingEffects(*child, out);
}

std::string describe(const fc::Component& thing) {
    const bool effect = dynamic_cast<const fc::ParticleEffect*>(&thing) != nullptr;
    std::string path = thing.gameObject().name;
    for (const fc::GameObject* o = thing.gameObject().parent(); o; o = o->parent()) path = o->name + "/" + path;
    return (effect ? "the effect " : "the widget ") + path;
}

}   // namespace

// A widget belongs to the place of its canvas (the nearest one above it): a canvas drawn through a
// view's camera, or carried by a view, is that view's wherever its widgets show; a canvas drawn over
// every view lends its widgets the place in which they came up, as the battle's stage does its
// effects. What the launch shows before any screen is the hub's.
// The place a thing belongs to by where it stands, if it does.
std::optional<LeftoverWatch::Place> LeftoverWatch::standsIn(const fc::Component& thing) const {
    if (!started_) return home_;
    const auto* canvas = thing.gameObject().getComponentInParent<fc::Canvas>();
    if (!canvas) return std::nullopt;
    if (canvas->renderCamera) return &viewOf(canvas->renderCamera->gameObject());
    const fc::GameObject& outermost = viewOf(canvas->gameObject());
    if (&outermost != &canvas->gameObject() && outermost.getComponentInChildren<fc::Camera>(true)) return &outermost;
    return std::nullopt;
}

LeftoverWatch::Place LeftoverWatch::placeNow(const fc::World& world) {
    camera_ = nullptr;
    for (const fc::GameObject* root : world.roots()) camera_ = activeCamera(*root, camera_);
    if (!camera_) return place_;   // between views: still where it was
    const fc::GameObject& view = viewOf(camera_->gameObject());
    return view.getComponentInChildren<fc::Canvas>(true) ? &view : nullptr;
}

void LeftoverWatch::gatherDrawn(const fc::World& world) {
    drawn_.clear();
    for (const fc::Widget* w : fc::widgetsInDrawOrder(world)) drawn_.push_back(w);
    if (battleStage_) playingEffects(*battleStage_, drawn_);
}

LeftoverWatch::Shown LeftoverWatch::cameUp(const fc::Component& thing) const {
    const std::optional<Place> standing = standsIn(thing);
    return {fc::Ref<fc::Component>(const_cast<fc::Component*>(&thing)), standing.value_or(place_), standing.has_value(),
            now_};
}

std::optional<std::string> LeftoverWatch::check(const fc::World& world, double frameSeconds) {
    now_ += frameSeconds;
    const Place place = placeNow(world);
    if (!started_) {
        for (const fc::GameObject* root : world.roots())
            if (!homeCamera_) homeCamera_ = homeCamera(*root);
        home_ = homeCamera_ ? &viewOf(homeCamera_->gameObject()) : nullptr;
        for (const fc::GameObject* root : world.roots())
            if (!battleStage_) battleStage_ = battleStage(*root);
    }
    if (!started_ || place != place_) {
        if (started_ && place_ != home_) wentAt_[place_] = now_;
        // what came up with the cut belongs to the place cut to
        for (auto& [thing, shown] : shown_)
            if (!shown.standing && shown.since >= now_ - kCutMoment) shown.cameUpIn = place;
        place_ = place;
    }
    gatherDrawn(world);
    std::unordered_map<const fc::Component*, Shown> still;
    still.reserve(drawn_.size());
    for (const fc::Component* thing : drawn_) {
        auto it = shown_.find(thing);
        if (it != shown_.end() && it->second.thing.get() == thing) still.emplace(thing, it->second);
        else still.emplace(thing, cameUp(*thing));
    }
    shown_.swap(still);
    started_ = true;
    return leftOver();
}

std::optional<std::string> LeftoverWatch::leftOver() const {
    for (const auto& [thing, shown] : shown_) {
        if (shown.cameUpIn == place_) continue;
        const auto went = wentAt_.find(shown.cameUpIn);
        // up before its place went, and still drawn 2 s after
        if (went == wentAt_.end() || shown.since > went->second) continue;
        if (now_ - went->second < kGoneWithin) continue;
        char when[64];
        std::snprintf(when, sizeof when, " is still drawn %.1f s after its screen went", now_ - went->second);
        return describe(*thing) + when;
    }
    return std::nullopt;
}

}   // namespace frontend
