/*
 * Runs the one live world: it builds objects, drives each frame through a fixed order of stages,
 * and takes objects apart at the frame's end. Objects wait unborn until begin() or the outermost
 * template build hands their tree to bringToLife(); from then on activation, enabling and
 * parenting changes deliver their callbacks at once. Flags on the components (createdCalled_,
 * activeCalled_, started_) keep those callbacks from repeating, and orders_ is told after each
 * change so that the stages visit the right components. Destruction is merely queued during the
 * frame and carried out in the last stage. Callbacks may change the world while it is being
 * walked, hence the many loops by index.
 */
#include "platform/World.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <numeric>

#include "platform/Animator.h"
#include "platform/Audio.h"
#include "platform/ClassWide.h"
#include "platform/Log.h"
#include "platform/MemoryStore.h"
#include "platform/Random.h"
#include "platform/Templates.h"
#include "platform/Ui.h"

namespace fc {
namespace {
// Set by the constructor and cleared by the destructor of the same world; the sequence clock reads
// it too, without being handed a world.
World* gCurrent = nullptr;

// A fixed step that is due but for rounding counts as due.
constexpr double kStepTolerance = 1e-7;

// Times the scope it lives in: the constructor notes the start and the destructor overwrites the
// slot with the microseconds gone by. With profiling off the clock is not read and the slot keeps
// its last value.
class StageTimer {
public:
    StageTimer(bool on, double& slot) : on_(on), slot_(slot) {
        if (on_) start_ = std::chrono::steady_clock::now();
    }
    ~StageTimer() {
        if (on_) slot_ = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start_).count();
    }

private:
    bool on_;
    double& slot_;
    std::chrono::steady_clock::time_point start_;
};
}   // namespace

namespace detail {
// Without a world the clock reads 0, so this may be asked before one is made or after it is gone.
double sequenceClock() { return gCurrent ? gCurrent->time() : 0.0; }
std::uint64_t sequenceFrame() { return gCurrent ? gCurrent->frameCount() : 0; }
}   // namespace detail

// Each service that was not supplied gets a default: a plain log, a store in memory, a recording
// audio backend. Services are moved out one by one, so the opener is still intact for the body.
// The member order in the class matters here, because app_ is built from *log_.
World::World(WorldSettings settings, Services services)
    : settings_(settings),
      orders_(settings.shuffleSeed),
      log_(services.log ? std::move(services.log) : std::make_shared<Log>()),
      store_(services.store ? std::move(services.store) : std::make_shared<MemoryStore>()),
      audio_(services.audio ? std::move(services.audio) : std::make_shared<RecordingAudioBackend>()) {
    ClassWideRegistry::resetAll();
    store_->reportTo(log_);
    app_.setOpener(std::move(services.opener));
    random_.reseed(settings_.randomSeed);
    gCurrent = this;
}

// Components whose created() ran get destroyed() while all objects still exist and this world can
// still be current, so the callback may look at others. The raw-pointer lists are emptied before
// the objects they point into are freed.
World::~World() {
    // Sequences first: their frames may hold references into components.
    sequences_.destroyAll();
    for (auto& o : objects_)
        if (o)
            for (auto& c : o->components_)
                if (c->createdCalled_) c->destroyed();
    orders_.clear();
    animators_.clear();
    widgets_.clear();
    canvases_.clear();
    objects_.clear();
    // A world made later may have taken the place already; then it stays current.
    if (gCurrent == this) gCurrent = nullptr;
    ClassWideRegistry::resetAll();   // class-wide references never outlive the world they point into
}

// Needs a living world, since the pointer is dereferenced unchecked; ask exists() first where
// there may be none.
World& World::current() { return *gCurrent; }

RecordingAudioBackend* World::audioRecorder() const { return dynamic_cast<RecordingAudioBackend*>(audio_.get()); }
bool World::exists() { return gCurrent != nullptr; }

// ---- One frame --------------------------------------------------------------------------------
//
// The whole frame, top to bottom. Requests raised in one stage are seen by later stages of the
// same frame or by the next frame; nothing relies on the order of components within a stage.
void World::frame(float unscaledSeconds) {
    if (!begun_) begin();
    const auto frameStart = profiling_ ? std::chrono::steady_clock::now() : std::chrono::steady_clock::time_point{};

    // Time moves on: the frame time is scaled by the time scale (0 pauses it).
    frame_++;
    unscaledDelta_ = unscaledSeconds;
    // Example: at a time scale of 0.5 a frame of 0.04 s advances time_ by 0.02 s, which is one
    // fixed step at the default setting. time_ moves once here, so the fixed steps of one frame
    // all read the same time.
    deltaTime_ = unscaledSeconds * timeScale_;
    time_ += deltaTime_;
    orders_.prepare();

    // clang-format off
    // Input: the ad SDK's events reach the main thread, then taps and keys are delivered.
    {
        StageTimer t(profiling_, profile_.input);
        for (auto& hook : frameStartHooks_) hook();
        deliverInput();
    }
    // Fixed steps for the accumulated scaled time.
    { StageTimer t(profiling_, profile_.fixed); runFixedSteps(); }
    // Once-before-the-first-frame calls of components that are new and active.
    { StageTimer t(profiling_, profile_.firstFrame); runFirstFrameCalls(); }
    // Frame updates.
    { StageTimer t(profiling_, profile_.update); runFrameUpdates(); }
    // Timed sequences whose wait (seconds or one frame) is over.
    { StageTimer t(profiling_, profile_.sequences); resumeSequences(WaitKind::Seconds); }
    // Animation controllers advance and fire the keyed moments they pass.
    { StageTimer t(profiling_, profile_.animation); advanceAnimators(); }
    // After-frame updates: damage reported during the frame is applied here.
    { StageTimer t(profiling_, profile_.afterFrame); runAfterFrameUpdates(); }
    // Rendering (window runner only).
    { StageTimer t(profiling_, profile_.render); if (render_) render_(); }
    // Sequences waiting for the end of the frame.
    { StageTimer t(profiling_, profile_.endOfFrame); resumeSequences(WaitKind::EndOfFrame); }
    // Objects asked to be destroyed during the frame go now, children with them.
    { StageTimer t(profiling_, profile_.destruction); applyDestruction(); }
    // clang-format on

    if (profiling_)
        profile_.total =
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - frameStart).count();
}

// ---- Stages -----------------------------------------------------------------------------------

void World::deliverInput() {
    // These three describe the present frame alone, so they are reset even when no input is
    // waiting.
    input_.delivered_.clear();
    input_.backDown_ = false;
    input_.taps_ = 0;
    if (input_.pending_.empty()) return;
    // Swapping empties the pending list before delivery: an event queued by a widget's callback
    // waits for the next frame and cannot disturb the loop below.
    input_.delivered_.swap(input_.pending_);
    for (const InputEvent& e : input_.delivered_) {
        if (e.kind == InputKind::BackKey) {
            // the topmost layer may take it (an advert, a notice with its close button)
            if (!deliverBackKey(*this)) input_.backDown_ = true;
            continue;
        }
        // Counted before routing, so a tap that no widget takes counts as well.
        if (e.kind == InputKind::Tap) input_.taps_++;
        deliverPointerEvent(*this, e);
    }
}

// Scaled time piles up and is spent in whole steps; the rest carries over. With a step of 0.02 and
// frames of 1/30 s, the first frame runs one step and keeps 0.0133, the second runs two and keeps
// 0.0067, the third runs two and keeps about nothing. A step length of zero or less runs none.
void World::runFixedSteps() {
    fixedAccumulator_ += deltaTime_;
    int steps = 0;
    while (fixedAccumulator_ >= settings_.fixedStep - kStepTolerance && settings_.fixedStep > 0) {
        fixedAccumulator_ -= settings_.fixedStep;
        // Past the limit the whole steps still owed are dropped and the fraction is kept. With a
        // limit of 8, a step of 0.02 and 0.51 s due, eight steps run, the ninth is subtracted but
        // not run, and 0.33 shrinks to 0.01.
        if (++steps > settings_.maxFixedStepsPerFrame) {
            fixedAccumulator_ = std::fmod(fixedAccumulator_, static_cast<double>(settings_.fixedStep));
            break;
        }
        orders_.forEachRunnable(StageOrders::kFixedStage, [](Component* c) {
            // This stage precedes the first-frame calls, so a component's first fixedStep() comes
            // no earlier than the frame after its beforeFirstFrame(). The missingHooks_ bit spares
            // a virtual call that would do nothing.
            if (c->started_ && !(c->missingHooks_ & Component::kNoFixedStep)) c->fixedStep();
        });
    }
}

void World::runFirstFrameCalls() {
    if (!orders_.anyPending()) return;
    orders_.forEachRunnable(StageOrders::kPendingStage, [this](Component* c) {
        if (!c->started_) {
            // Marked before the call, so the component counts as started even while its own
            // callback runs.
            c->started_ = true;
            orders_.noteStarted(*c);
            c->beforeFirstFrame();
        }
    });
    // The started ones leave the pending list after the walk, not in the middle of it.
    orders_.dropStarted();
}

void World::runFrameUpdates() {
    orders_.forEachRunnable(StageOrders::kUpdateStage, [](Component* c) {
        // Runs after the first-frame stage, so a component can get beforeFirstFrame() and its
        // first frameUpdate() in the same frame.
        if (c->started_ && !(c->missingHooks_ & Component::kNoFrameUpdate)) c->frameUpdate();
    });
}

void World::runAfterFrameUpdates() {
    orders_.forEachRunnable(StageOrders::kAfterStage, [](Component* c) {
        if (c->started_ && !(c->missingHooks_ & Component::kNoAfterFrameUpdate)) c->afterFrameUpdate();
    });
}

void World::advanceAnimators() {
    const std::size_t n = animators_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Animator* a = animators_[i];
        // Animators receive the scaled frame time, so a time scale of 0 advances them by nothing.
        if (a && a->isActiveAndEnabled()) a->advance(deltaTime_);
    }
}

void World::resumeSequences(WaitKind which) { sequences_.resume(which, frame_, time_); }

void World::applyDestruction() {
    // A destroyed() callback may queue more objects; they are reached in this same pass because
    // the size is read again each turn. Null entries are objects that already went with an earlier
    // tree.
    for (std::size_t i = 0; i < destroyQueue_.size(); ++i) {
        GameObject* o = destroyQueue_[i];
        if (o) destroyNow(*o);
    }
    destroyQueue_.clear();
    if (worthClosingUp(objectHoles_, objects_.size())) compactObjects();
}

// Closes up the places of destroyed objects, keeping the others in creation order.
void World::compactObjects() {
    // Example: A, hole, B, C becomes A, B, C, with B now at place 1 and C at 2. The stored index
    // must follow the move, as freeObjects() finds objects by it. The objects themselves stay put
    // in memory, so raw pointers to them remain good.
    std::uint32_t to = 0;
    for (auto& o : objects_) {
        if (!o) continue;
        o->objectIndex_ = to;
        objects_[to++] = std::move(o);
    }
    objects_.resize(to);
    objectHoles_ = 0;
}

// ---- Objects ----------------------------------------------------------------------------------

GameObject& World::createObject(std::string name, GameObject* parent) {
    auto obj = std::make_unique<GameObject>();
    GameObject& o = *obj;
    o.name = std::move(name);
    o.world_ = this;
    o.serial_ = nextObjectSerial_++;
    // Live at once only when the world has begun and no template is being built; components
    // attached to it then get their calls immediately. Otherwise they wait for bringToLife().
    o.live_ = begun_ && buildDepth_ == 0;
    o.objectIndex_ = static_cast<std::uint32_t>(objects_.size());
    objects_.push_back(std::move(obj));
    if (parent) {
        o.parent_ = parent;
        parent->children_.push_back(&o);
        o.activeInHierarchy_ = parent->activeInHierarchy_;
    }
    return o;
}

// Goes through the objects in creation order, so the oldest of several with the same name is
// returned. One queued for destruction is passed over, but a child of such an object is still
// found unless it was queued itself.
GameObject* World::find(std::string_view name) const {
    for (auto& o : objects_)
        if (o && o->name == name && !o->destroyPending_) return o.get();
    return nullptr;
}

std::vector<GameObject*> World::roots() const {
    std::vector<GameObject*> out;
    for (auto& o : objects_)
        if (o && !o->parent_) out.push_back(o.get());
    return out;
}

GameObject* World::instantiate(std::string_view templateName, GameObject* parent) {
    return build(templateName, parent, nullptr, nullptr);
}

GameObject* World::instantiateAt(std::string_view templateName, const Vec3& position, const Quat& rotation,
                                 GameObject* parent) {
    return build(templateName, parent, &position, &rotation);
}

// Builds the template's tree under `parent`, placed there if asked, and brings it to life once
// the outermost build is done (a template may build others inside its own).
GameObject* World::build(std::string_view templateName, GameObject* parent, const Vec3* position,
                         const Quat* rotation) {
    const Template* t = Templates::find(templateName);
    if (!t) {
        log_->contentFault("no template named \"" + std::string(templateName) + "\"; nothing was instantiated");
        return nullptr;
    }
    // While the depth is above zero new objects are not live, so no callback sees a half-built
    // tree. A template built inside another leaves the depth at 1 or more, and its objects come to
    // life with the outer tree they hang under.
    buildDepth_++;
    GameObject& root = t->build(*this, parent);
    // A builder may have put its root elsewhere; it is moved with its local placement kept.
    // Position and rotation follow, before created() can read them.
    if (root.parent_ != parent) setObjectParent(root, parent, false);
    if (position) root.transform().setPosition(*position);
    if (rotation) root.transform().setRotation(*rotation);
    buildDepth_--;
    if (begun_ && buildDepth_ == 0) bringToLife(root);
    return &root;
}

void World::begin() {
    if (begun_) return;
    // Set before the walk, so objects made by the callbacks are live from the start and a nested
    // begin() returns at once. The live_ test below skips them.
    begun_ = true;
    // Roots may grow while components come to life; walk by index.
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        GameObject* o = objects_[i].get();
        if (o && !o->parent_ && !o->live_) bringToLife(*o);
    }
}

void World::bringToLife(GameObject& root) {
    std::vector<GameObject*> tree;
    auto collect = [&tree](auto& self, GameObject& o) -> void {
        tree.push_back(&o);
        for (GameObject* c : o.children_) self(self, *c);
    };
    collect(collect, root);
    // The whole tree is live before the first callback, so a callback that switches another object
    // of the tree on or off has its calls delivered. Should the walk reach that object later, the
    // component flags prevent a repeat.
    for (GameObject* o : tree) o->live_ = true;
    // Callbacks run between one object and the next, so the walk holds references it can test for
    // null instead of bare pointers.
    std::vector<Ref<GameObject>> refs(tree.begin(), tree.end());
    for (auto& r : refs)
        if (GameObject* o = r.get(); o && o->activeInHierarchy_) deliverActivation(*o);
}

// Under an inactive parent this just records the wish: activateTree() finds the object's state in
// the hierarchy unchanged and stops, and the calls come when the parent is activated.
void World::setObjectActive(GameObject& obj, bool active) {
    if (obj.activeSelf_ == active) return;
    obj.activeSelf_ = active;
    activateTree(obj, obj.parent_ ? obj.parent_->activeInHierarchy_ : true);
}

void World::activateTree(GameObject& obj, bool parentActive) {
    const bool now = parentActive && obj.activeSelf_;
    // Children depend on this object's state alone, so when it does not change the branch below
    // needs no visit.
    if (now == obj.activeInHierarchy_) return;
    obj.activeInHierarchy_ = now;
    obj.activityStamp_ = ++activityChanges_;
    if (obj.live_) {
        if (now) deliverActivation(obj);
        else deliverDeactivation(obj);
    }
    // A callback may have changed this object again; children follow what it is now.
    for (std::size_t i = 0; i < obj.children_.size(); ++i) activateTree(*obj.children_[i], obj.activeInHierarchy_);
}

// The stage orders are told after the calls, so they see the object as its callbacks left it.
void World::deliverActivation(GameObject& obj) {
    deliverActivationCalls(obj);
    noteRunnable(obj);
}

void World::noteRunnable(GameObject& obj) {
    for (auto& c : obj.components_) orders_.noteRunnable(*c);
}

void World::noteHooksChanged(const Component& c) { orders_.noteHooksChanged(c); }

void World::deliverActivationCalls(GameObject& obj) {
    // created() may attach components and grow the list, so it is walked by index. Either callback
    // may deactivate the object, hence the repeated checks. created() comes once, even for a
    // disabled component; becameActive() comes only when enabled and not already given.
    for (std::size_t i = 0; i < obj.components_.size(); ++i) {
        if (!obj.activeInHierarchy_) return;
        Component* c = obj.components_[i].get();
        if (!c->createdCalled_) {
            c->createdCalled_ = true;
            c->created();
            if (!obj.activeInHierarchy_) return;
        }
        if (c->enabled_ && !c->activeCalled_) {
            c->activeCalled_ = true;
            c->becameActive();
        }
    }
}

void World::deliverDeactivation(GameObject& obj) {
    for (std::size_t i = 0; i < obj.components_.size(); ++i) {
        Component* c = obj.components_[i].get();
        // Noted before becameInactive(), so the component has left the frame calls by the time its
        // callback runs.
        orders_.noteRunnable(*c);
        if (c->activeCalled_) {
            c->activeCalled_ = false;
            c->becameInactive();
        }
        // Stopped after the callback, so sequences started inside it end too. This applies to
        // disabled components as well; disabling a component by itself does not stop its
        // sequences.
        stopSequencesOf(*c);
    }
}

// Moves an object in the hierarchy, refusing a move that would close a loop. With keepWorld its
// place on screen or in the scene is preserved by working out new local values; without it the
// local values stand and the object shifts with its new parent.
void World::setObjectParent(GameObject& obj, GameObject* parent, bool keepWorld) {
    if (obj.parent_ == parent || &obj == parent) return;
    if (parent && parent->isDescendantOf(obj)) {
        log_->contentFault("\"" + obj.name + "\" cannot go under \"" + parent->name +
                           "\", which is inside it; it stays where it is");
        return;
    }
    // Must be read before the parent changes, as the world matrix depends on it.
    const glm::mat4 before = obj.transform_.worldMatrix();
    if (obj.parent_) {
        auto& sib = obj.parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), &obj), sib.end());
    }
    obj.parent_ = parent;
    if (parent) parent->children_.push_back(&obj);
    if (keepWorld) {
        const glm::mat4 parentWorld = parent ? parent->transform_.worldMatrix() : glm::mat4(1);
        // Example: under an unrotated parent at x = 10 with scale 2, an object at world x = 16
        // gets local x = 3, and a world scale of 1 becomes a local 0.5.
        const glm::mat4 local = glm::inverse(parentWorld) * before;
        obj.transform_.localPosition = Vec3(local[3]);
        Vec3 sc(glm::length(Vec3(local[0])), glm::length(Vec3(local[1])), glm::length(Vec3(local[2])));
        obj.transform_.localScale = sc;
        // The column lengths are the scale; dividing them out leaves the pure rotation that
        // quat_cast needs.
        glm::mat3 rot(Vec3(local[0]) / sc.x, Vec3(local[1]) / sc.y, Vec3(local[2]) / sc.z);
        obj.transform_.localRotation = glm::normalize(glm::quat_cast(rot));
    }
    // Moving under an inactive parent deactivates the tree, and moving out from under one can
    // activate it.
    activateTree(obj, parent ? parent->activeInHierarchy_ : true);
}

void World::attachComponent(GameObject& obj, std::unique_ptr<Component> c) {
    Component* raw = c.get();
    // Owner, type and order are filled in before the component is listed or called, so created()
    // can already use them.
    raw->owner_ = &obj;
    raw->type_ = &typeid(*raw);
    raw->order_ = nextComponentOrder_++;
    obj.components_.push_back(std::move(c));
    orders_.add(*raw);
    if (auto* w = dynamic_cast<Widget*>(raw)) {
        widgets_.push_back(w);
        // Remembered so that unlistComponents() can skip the casts and list searches for
        // components that are neither widget nor canvas.
        raw->isWidget_ = true;
    }
    if (auto* cv = dynamic_cast<Canvas*>(raw)) {
        canvases_.push_back(cv);
        raw->isCanvas_ = true;
    }
    if (obj.live_ && obj.activeInHierarchy_) {
        raw->createdCalled_ = true;
        raw->created();
        // created() may have disabled the component, deactivated the object, or already led to
        // becameActive() through setComponentEnabled(); each case is ruled out here.
        if (obj.activeInHierarchy_ && raw->enabled_ && !raw->activeCalled_) {
            raw->activeCalled_ = true;
            raw->becameActive();
        }
    }
    orders_.noteRunnable(*raw);
}

void World::setComponentEnabled(Component& c, bool enabled) {
    c.enabled_ = enabled;
    // Needed ahead of the early return, so the change is noted even when no callback is due. It is
    // noted again at the end, because the callbacks may change things.
    orders_.noteRunnable(c);
    GameObject* o = c.owner_;
    if (!o || !o->live_ || !o->activeInHierarchy_) return;
    if (enabled && !c.activeCalled_) {
        // The object's activation walk may not have reached this component yet, for instance when
        // an earlier component's callback enables it. created() still has to come before
        // becameActive().
        if (!c.createdCalled_) {
            c.createdCalled_ = true;
            c.created();
        }
        c.activeCalled_ = true;
        c.becameActive();
    } else if (!enabled && c.activeCalled_) {
        c.activeCalled_ = false;
        c.becameInactive();
    }
    orders_.noteRunnable(c);
}

// Asking twice queues once. The object keeps existing and getting its calls until the destruction
// stage.
void World::requestDestroy(GameObject& obj) {
    if (obj.destroyPending_) return;
    obj.destroyPending_ = true;
    destroyQueue_.push_back(&obj);
}

// The tree goes in steps: it leaves the hierarchy (becameInactive calls), its components are told
// (children before their parent), it leaves its parent, anything queued within it is dropped,
// its components leave the stage orders and the UI's lists, and its objects leave holes.
void World::destroyNow(GameObject& obj) {
    leaveHierarchy(obj);
    // Collected after the becameInactive() calls, since those may still change which children
    // belong to the tree.
    std::vector<GameObject*> tree = collectChildrenFirst(obj);
    sendDestroyed(tree);
    detachFromParent(obj);
    dropQueuedWithin(tree);
    unlistComponents(tree);
    freeObjects(tree);
}

void World::leaveHierarchy(GameObject& obj) {
    // An object already inactive had its becameInactive() calls when it became so, and one that is
    // not live never had becameActive().
    if (obj.live_ && obj.activeInHierarchy_) {
        obj.activeSelf_ = false;
        activateTree(obj, false);
    }
}

std::vector<GameObject*> World::collectChildrenFirst(GameObject& obj) {
    std::vector<GameObject*> tree = std::move(doomed_);   // (a kept buffer)
    // The kept buffer still holds pointers to objects freed last time, so it is emptied unread;
    // its capacity is what is reused.
    tree.clear();
    auto collect = [&tree](auto& self, GameObject& o) -> void {
        for (GameObject* c : o.children_) self(self, *c);
        tree.push_back(&o);   // children before their parent
    };
    collect(collect, obj);
    return tree;
}

void World::sendDestroyed(const std::vector<GameObject*>& tree) {
    for (GameObject* o : tree) {
        for (auto& c : o->components_) {
            // Sequences end before destroyed(), so none is left running on a component that has
            // been told it is gone. Components that never had created() get no destroyed().
            stopSequencesOf(*c);
            if (c->createdCalled_) c->destroyed();
        }
    }
}

void World::detachFromParent(GameObject& obj) {
    if (!obj.parent_) return;
    auto& sib = obj.parent_->children_;
    // Keeps the order of the remaining siblings, which decides the drawing order of widgets.
    sib.erase(std::remove(sib.begin(), sib.end(), &obj), sib.end());
    obj.parent_ = nullptr;
}

// Anything in the queue that goes with this tree (its root last) is gone already.
void World::dropQueuedWithin(const std::vector<GameObject*>& tree) {
    // The root is left out of the test because it is itself pending when it comes from the queue,
    // and its entry has already been passed. If nothing below it is pending, the search through
    // the queue is spared.
    if (std::any_of(tree.begin(), tree.end() - 1, [](const GameObject* o) { return o->destroyPending_; }))
        for (auto& q : destroyQueue_)
            if (q && std::find(tree.begin(), tree.end(), q) != tree.end()) q = nullptr;
}

void World::unlistComponents(const std::vector<GameObject*>& tree) {
    for (GameObject* o : tree) {
        for (auto& c : o->components_) {
            // Done while the components still exist; the lists hold raw pointers that must not
            // outlive them.
            orders_.remove(*c);
            if (!c->isWidget_ && !c->isCanvas_) continue;
            if (auto* w = dynamic_cast<Widget*>(c.get()))
                widgets_.erase(std::remove(widgets_.begin(), widgets_.end(), w), widgets_.end());
            if (auto* cv = dynamic_cast<Canvas*>(c.get()))
                canvases_.erase(std::remove(canvases_.begin(), canvases_.end(), cv), canvases_.end());
        }
        orders_.noteObjectGone();
    }
}

// Each leaves a hole in the object list (closed up in batches); they go in creation order.
void World::freeObjects(std::vector<GameObject*>& tree) {
    std::sort(tree.begin(), tree.end(),
              [](const GameObject* a, const GameObject* b) { return a->objectIndex_ < b->objectIndex_; });
    // Places are emptied, not erased, so the indices of the other objects stay valid.
    // objectCount() subtracts the holes: 10 places with 3 holes are 7 objects.
    for (GameObject* o : tree) objects_[o->objectIndex_].reset();
    objectHoles_ += tree.size();
    doomed_ = std::move(tree);
}

// Takes effect with the next frame, as the present frame's time was scaled at its start. A scale
// of -1 is logged and stored as 0.
void World::setTimeScale(float scale) {
    if (scale < 0) {
        char shown[32];
        std::snprintf(shown, sizeof shown, "%g", static_cast<double>(scale));
        log_->contentFault(std::string("a time scale of ") + shown + " was asked for; time stands still instead");
    }
    timeScale_ = scale < 0 ? 0 : scale;
}

void World::setScreenSize(int width, int height) {
    settings_.screenWidth = width;
    settings_.screenHeight = height;
}

void World::registerAnimator(Animator* a) { animators_.push_back(a); }
// An animator that is not listed is ignored; the others keep their order.
void World::unregisterAnimator(Animator* a) {
    auto it = std::find(animators_.begin(), animators_.end(), a);
    if (it != animators_.end()) animators_.erase(it);
}

// ---- Sequences --------------------------------------------------------------------------------

SequenceId World::startSequence(Component& owner, Sequence sequence) {
    return sequences_.start(owner, std::move(sequence));
}
void World::stopSequence(Component& owner, SequenceId id) { sequences_.stop(owner, id); }
void World::stopSequencesOf(Component& owner) { sequences_.stopAllOf(owner); }

}   // namespace fc
