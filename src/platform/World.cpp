#include "platform/World.h"

#include <algorithm>
#include <chrono>
#include <cmath>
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
World* gCurrent = nullptr;

// xorshift64 with its published shifts
std::uint64_t nextShuffle(std::uint64_t& s) {
    s ^= s << 13;   // NOLINT(readability-magic-numbers)
    s ^= s >> 7;    // NOLINT(readability-magic-numbers)
    s ^= s << 17;   // NOLINT(readability-magic-numbers)
    return s;
}
// The shuffle's state from its seed (Knuth's multiplier and the golden ratio spread it), and a
// state for a seed that comes out as 0, which xorshift cannot leave.
constexpr std::uint64_t kSeedSpread = 2654435761ull;
constexpr std::uint64_t kGoldenRatio = 0x9E3779B97F4A7C15ull;
constexpr std::uint64_t kNonZeroState = 0x2545F4914F6CDD1Dull;
// A fixed step or a wake-up time that is due but for rounding counts as due.
constexpr double kStepTolerance = 1e-7;
constexpr double kWakeTolerance = 1e-9;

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
double sequenceClock() { return gCurrent ? gCurrent->time() : 0.0; }
std::uint64_t sequenceFrame() { return gCurrent ? gCurrent->frameCount() : 0; }
}   // namespace detail

World::World(WorldSettings settings, Services services)
    : settings_(settings),
      log_(services.log ? std::move(services.log) : std::make_shared<Log>()),
      store_(services.store ? std::move(services.store) : std::make_shared<MemoryStore>()),
      audio_(services.audio ? std::move(services.audio) : std::make_shared<RecordingAudioBackend>()) {
    ClassWideRegistry::resetAll();
    store_->reportTo(log_);
    app_.setOpener(std::move(services.opener));
    random_.reseed(settings_.randomSeed);
    if (settings_.shuffleSeed) shuffleState_ = *settings_.shuffleSeed * kSeedSpread + kGoldenRatio;
    if (shuffleState_ == 0) shuffleState_ = kNonZeroState;
    gCurrent = this;
}

World::~World() {
    // Sequences first: their frames may hold references into components.
    for (auto& e : sequences_)
        if (e.handle) e.handle.destroy();
    sequences_.clear();
    for (auto& o : objects_)
        if (o)
            for (auto& c : o->components_)
                if (c->createdCalled_) c->destroyed();
    components_.clear();
    animators_.clear();
    widgets_.clear();
    canvases_.clear();
    objects_.clear();
    if (gCurrent == this) gCurrent = nullptr;
    ClassWideRegistry::resetAll();   // class-wide references never outlive the world they point into
}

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
    deltaTime_ = unscaledSeconds * timeScale_;
    time_ += deltaTime_;
    prepareOrder();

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

// The stage orders are brought up to date at the start of a frame: components attached during the
// last frame join them now (at the end of each stage in creation order; shuffled, each at a drawn
// place), those whose hook turned out empty leave the walk, and the places of destroyed components
// stay as holes until they are many, when the orders are built (and a shuffled world's drawn)
// afresh.
void World::prepareOrder() {
    if (!componentsDirty_ && !hooksChanged_) return;
    if (manyHoles()) rebuildOrders();
    else extendOrders();
    orderedCount_ = components_.size();
    componentsDirty_ = hooksChanged_ = false;
}

// Destroyed components leave holes in the list; they are closed up once they are an eighth of it.
bool World::manyHoles() const { return holes_ > 64 && holes_ * 8 > components_.size(); }

void World::rebuildOrders() {
    if (manyHoles()) compactComponents();
    // Each stage walks only the components whose class has that hook (a base hook that ran once has
    // told us it is empty) and those still waiting for their first frame; the byte beside each place
    // says which, so no component is looked at here.
    const auto count = static_cast<std::uint32_t>(components_.size());
    std::array<std::uint32_t, kStages> sizes{};
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint8_t f = stageFlags_[i];
        for (std::size_t s = 0; s < kStages; ++s) sizes[s] += joinsStage(f, static_cast<Stage>(s));
    }
    // Every place is written at the end of each list, which moves on only for those that join it
    // (one spare entry at the end takes the last write).
    std::array<std::uint32_t*, kStages> out{};
    for (std::size_t s = 0; s < kStages; ++s) {
        stages_[s].places.resize(sizes[s] + 1);
        out[s] = stages_[s].places.data();
    }
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint8_t f = stageFlags_[i];
        for (std::size_t s = 0; s < kStages; ++s) {
            *out[s] = i;
            out[s] += joinsStage(f, static_cast<Stage>(s));
        }
    }
    for (std::size_t s = 0; s < kStages; ++s) stages_[s].places.resize(sizes[s]);
    if (settings_.shuffleSeed) shuffleOrders();
    for (std::size_t s = 0; s < kStages; ++s) {
        StageOrder& stage = stages_[s];
        std::vector<std::uint32_t>& posOf = stagePos_[s];
        posOf.resize(count);   // places in no stage keep whatever they held: see positionIn
        stage.live.clear();
        for (std::uint32_t pos = 0; pos < sizes[s]; ++pos) {
            const std::uint32_t place = stage.places[pos];
            posOf[place] = pos;
            if (runnable_[place]) stage.live.push_back(pos);
        }
    }
    liveChanges_++;
    attachedSince_.clear();
}

// Closes up the places of destroyed components.
void World::compactComponents() {
    std::uint32_t to = 0;
    liveWidgets_.clear();
    for (std::uint32_t from = 0; from < components_.size(); ++from) {
        Component* c = components_[from];
        if (!c) continue;
        components_[to] = c;
        runnable_[to] = runnable_[from];
        stageFlags_[to] = stageFlags_[from];
        c->listIndex_ = to;
        if (c->isWidget_) {
            c->liveWidgetSlot_ = runnable_[to] ? static_cast<std::uint32_t>(liveWidgets_.size()) : UINT32_MAX;
            if (runnable_[to]) liveWidgets_.push_back(to);
        }
        to++;
    }
    components_.resize(to);
    runnable_.resize(to);
    stageFlags_.resize(to);
    holes_ = 0;
}

// The components attached since the last frame join each stage they have the hook for, and those
// whose hook turned out empty leave the stage's walk.
void World::extendOrders() {
    if (hooksChanged_) {
        for (const Stage s : {kFixedStage, kUpdateStage, kAfterStage}) {
            std::vector<std::uint32_t>& live = stages_[s].live;
            live.erase(
                std::remove_if(live.begin(), live.end(),
                               [&](std::uint32_t pos) { return !joinsStage(stageFlags_[stages_[s].places[pos]], s); }),
                live.end());
        }
        liveChanges_++;
    }
    for (std::vector<std::uint32_t>& posOf : stagePos_) posOf.resize(components_.size());
    for (const std::uint32_t place : attachedSince_)
        for (std::size_t s = 0; s < kStages; ++s)
            if (joinsStage(stageFlags_[place], Stage(s))) joinStage(Stage(s), place);   // (or attached and destroyed)
    attachedSince_.clear();
}

// A newcomer joins a stage's order: in creation order at the end (it is the newest); shuffled, at a
// drawn position among the n there and the end, the one that stood there moving to the end, so the
// order stays a seeded shuffle of everyone in it and changes as components come.
void World::joinStage(Stage s, std::uint32_t place) {
    StageOrder& stage = stages_[s];
    std::vector<std::uint32_t>& posOf = stagePos_[s];
    const auto end = static_cast<std::uint32_t>(stage.places.size());
    const bool runnable = runnable_[place];
    stage.places.push_back(place);
    posOf[place] = end;
    const std::uint32_t at = settings_.shuffleSeed ? drawBelow(end + 1) : end;
    if (at == end) {
        if (runnable) stage.live.push_back(end);   // the last position: the list stays ascending
        return;
    }
    const std::uint32_t moved = stage.places[at];
    stage.places[at] = place;
    stage.places[end] = moved;
    posOf[place] = at;
    posOf[moved] = end;
    std::vector<std::uint32_t>& live = stage.live;
    const auto it = std::lower_bound(live.begin(), live.end(), at);
    const bool movedWasLive = it != live.end() && *it == at;
    if (movedWasLive && !runnable) live.erase(it);
    else if (!movedWasLive && runnable) live.insert(it, at);
    if (movedWasLive) live.push_back(end);
}

// A draw in [0, bound) by multiply and shift, no division.
std::uint32_t World::drawBelow(std::uint64_t bound) {
    return static_cast<std::uint32_t>(((nextShuffle(shuffleState_) >> 32) * bound) >> 32);
}

void World::shuffleOrders() {
    for (StageOrder& stage : stages_) {
        std::vector<std::uint32_t>& list = stage.places;
        for (std::size_t i = list.size(); i > 1; --i) std::swap(list[i - 1], list[drawBelow(i)]);
    }
}

// Walks the runnable components of a stage in its order. A call may make others runnable or not:
// the walk then goes on after the place it was at, as if it had looked at each in turn.
template <typename Fn>
void World::forEachRunnable(Stage which, Fn&& fn) {
    const StageOrder& stage = stages_[which];
    std::size_t k = 0;
    while (k < stage.live.size()) {
        const std::uint32_t pos = stage.live[k];
        Component* c = components_[stage.places[pos]];
        const std::uint64_t changes = liveChanges_;
        if (c && c->enabled_ && c->createdCalled_ && c->owner_->live_ && c->owner_->activeInHierarchy_) fn(c);
        if (liveChanges_ == changes) ++k;
        else
            k = static_cast<std::size_t>(std::upper_bound(stage.live.begin(), stage.live.end(), pos) -
                                         stage.live.begin());
    }
}

void World::deliverInput() {
    input_.delivered_.clear();
    input_.backDown_ = false;
    input_.taps_ = 0;
    if (input_.pending_.empty()) return;
    input_.delivered_.swap(input_.pending_);
    for (const InputEvent& e : input_.delivered_) {
        if (e.kind == InputKind::BackKey) {
            // the topmost layer may take it (an advert, a notice with its close button)
            if (!deliverBackKey(*this)) input_.backDown_ = true;
            continue;
        }
        if (e.kind == InputKind::Tap) input_.taps_++;
        deliverPointerEvent(*this, e);
    }
}

void World::runFixedSteps() {
    fixedAccumulator_ += deltaTime_;
    int steps = 0;
    while (fixedAccumulator_ >= settings_.fixedStep - kStepTolerance && settings_.fixedStep > 0) {
        fixedAccumulator_ -= settings_.fixedStep;
        if (++steps > settings_.maxFixedStepsPerFrame) {
            fixedAccumulator_ = std::fmod(fixedAccumulator_, static_cast<double>(settings_.fixedStep));
            break;
        }
        forEachRunnable(kFixedStage, [](Component* c) {
            if (c->started_ && !(c->missingHooks_ & Component::kNoFixedStep)) c->fixedStep();
        });
    }
}

void World::runFirstFrameCalls() {
    StageOrder& pending = stages_[kPendingStage];
    if (pending.live.empty()) return;
    forEachRunnable(kPendingStage, [this](Component* c) {
        if (!c->started_) {
            c->started_ = true;
            stageFlags_[c->listIndex_] |= kStarted;
            c->beforeFirstFrame();
        }
    });
    // Those that started leave the stage; those still waiting (inactive ones) keep their place.
    pending.live.erase(std::remove_if(pending.live.begin(), pending.live.end(),
                                      [this, &pending](std::uint32_t pos) {
                                          return !joinsStage(stageFlags_[pending.places[pos]], kPendingStage);
                                      }),
                       pending.live.end());
    liveChanges_++;
}

void World::runFrameUpdates() {
    forEachRunnable(kUpdateStage, [](Component* c) {
        if (c->started_ && !(c->missingHooks_ & Component::kNoFrameUpdate)) c->frameUpdate();
    });
}

void World::runAfterFrameUpdates() {
    forEachRunnable(kAfterStage, [](Component* c) {
        if (c->started_ && !(c->missingHooks_ & Component::kNoAfterFrameUpdate)) c->afterFrameUpdate();
    });
}

void World::advanceAnimators() {
    const std::size_t n = animators_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Animator* a = animators_[i];
        if (a && a->isActiveAndEnabled()) a->advance(deltaTime_);
    }
}

void World::resumeSequences(WaitKind which) {
    const std::size_t n = sequences_.size();
    for (std::size_t i = 0; i < n; ++i) {
        SequenceEntry& e = sequences_[i];
        if (!e.handle || e.running) continue;
        const auto& p = e.handle.promise();
        bool ready = false;
        if (which == WaitKind::EndOfFrame) {
            ready = p.wait == WaitKind::EndOfFrame;
        } else {
            ready = (p.wait == WaitKind::NextFrame && p.issuedFrame < frame_) ||
                    (p.wait == WaitKind::Seconds && p.issuedFrame < frame_ && p.wakeAt <= time_ + kWakeTolerance);
        }
        if (ready) resumeEntry(i);
    }
    compactSequences();
}

void World::applyDestruction() {
    for (std::size_t i = 0; i < destroyQueue_.size(); ++i) {
        GameObject* o = destroyQueue_[i];
        if (o) destroyNow(*o);
    }
    destroyQueue_.clear();
    if (objectHoles_ > 64 && objectHoles_ * 8 > objects_.size()) compactObjects();
}

// Closes up the places of destroyed objects, keeping the others in creation order.
void World::compactObjects() {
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
    const Template* t = Templates::find(templateName);
    if (!t) {
        log_->contentFault("no template named \"" + std::string(templateName) + "\"; nothing was instantiated");
        return nullptr;
    }
    buildDepth_++;
    GameObject& root = t->build(*this, parent);
    buildDepth_--;
    if (root.parent_ != parent) setObjectParent(root, parent, false);
    if (begun_ && buildDepth_ == 0) bringToLife(root);
    return &root;
}

GameObject* World::instantiateAt(std::string_view templateName, const Vec3& position, const Quat& rotation,
                                 GameObject* parent) {
    const Template* t = Templates::find(templateName);
    if (!t) {
        log_->contentFault("no template named \"" + std::string(templateName) + "\"; nothing was instantiated");
        return nullptr;
    }
    buildDepth_++;
    GameObject& root = t->build(*this, parent);
    if (root.parent_ != parent) setObjectParent(root, parent, false);
    root.transform().setPosition(position);
    root.transform().setRotation(rotation);
    buildDepth_--;
    if (begun_ && buildDepth_ == 0) bringToLife(root);
    return &root;
}

void World::begin() {
    if (begun_) return;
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
    for (GameObject* o : tree) o->live_ = true;
    std::vector<Ref<GameObject>> refs(tree.begin(), tree.end());
    for (auto& r : refs)
        if (GameObject* o = r.get(); o && o->activeInHierarchy_) deliverActivation(*o);
}

void World::setObjectActive(GameObject& obj, bool active) {
    if (obj.activeSelf_ == active) return;
    obj.activeSelf_ = active;
    activateTree(obj, obj.parent_ ? obj.parent_->activeInHierarchy_ : true);
}

void World::activateTree(GameObject& obj, bool parentActive) {
    const bool now = parentActive && obj.activeSelf_;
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

void World::deliverActivation(GameObject& obj) {
    deliverActivationCalls(obj);
    noteRunnable(obj);
}

void World::noteRunnable(GameObject& obj) {
    for (auto& c : obj.components_) noteRunnable(*c);
}

void World::noteRunnable(Component& c) {
    if (c.listIndex_ < runnable_.size() && components_[c.listIndex_] == &c) setRunnable(c.listIndex_, isRunnableNow(c));
}

void World::setRunnable(std::uint32_t place, bool runnable) {
    if (runnable_[place] != runnable && place < stagePos_[0].size()) noteLive(place, runnable);
    runnable_[place] = runnable;
    Component& c = *components_[place];
    if (!c.isWidget_ || runnable == (c.liveWidgetSlot_ != UINT32_MAX)) return;
    if (runnable) {
        c.liveWidgetSlot_ = static_cast<std::uint32_t>(liveWidgets_.size());
        liveWidgets_.push_back(place);
        return;
    }
    // the last one takes its slot
    const std::uint32_t last = liveWidgets_.back();
    liveWidgets_[c.liveWidgetSlot_] = last;
    components_[last]->liveWidgetSlot_ = c.liveWidgetSlot_;
    liveWidgets_.pop_back();
    c.liveWidgetSlot_ = UINT32_MAX;
}

// A component in the stage orders became runnable or stopped being: each stage's walk list follows.
void World::noteHooksChanged(const Component& c) {
    hooksChanged_ = true;
    if (c.listIndex_ < components_.size() && components_[c.listIndex_] == &c)
        stageFlags_[c.listIndex_] |= c.missingHooks_;
}

void World::noteLive(std::uint32_t place, bool runnable) {
    for (std::size_t s = 0; s < kStages; ++s) {
        const std::uint32_t pos = positionIn(Stage(s), place);
        if (pos == kNoPosition) continue;
        std::vector<std::uint32_t>& live = stages_[s].live;
        const auto at = std::lower_bound(live.begin(), live.end(), pos);
        if (!runnable) {
            if (at != live.end() && *at == pos) live.erase(at);
        } else if (joinsStage(stageFlags_[place], Stage(s))) {
            live.insert(at, pos);
        }
    }
    liveChanges_++;
}

// Where a place stands in a stage's order, or kNoPosition. The table by place is not cleared
// between rebuilds: what it holds counts only where the order holds that place.
std::uint32_t World::positionIn(Stage s, std::uint32_t place) const {
    const std::uint32_t pos = stagePos_[s][place];
    const std::vector<std::uint32_t>& places = stages_[s].places;
    return pos < places.size() && places[pos] == place ? pos : kNoPosition;
}

bool World::isRunnableNow(const Component& c) {
    const GameObject* o = c.owner_;
    return c.enabled_ && c.createdCalled_ && o && o->live_ && o->activeInHierarchy_;
}

void World::deliverActivationCalls(GameObject& obj) {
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
        noteRunnable(*c);
        if (c->activeCalled_) {
            c->activeCalled_ = false;
            c->becameInactive();
        }
        stopSequencesOf(*c);
    }
}

void World::setObjectParent(GameObject& obj, GameObject* parent, bool keepWorld) {
    if (obj.parent_ == parent || &obj == parent) return;
    if (parent && parent->isDescendantOf(obj)) return;   // a loop in the hierarchy is refused
    const glm::mat4 before = obj.transform_.worldMatrix();
    if (obj.parent_) {
        auto& sib = obj.parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), &obj), sib.end());
    }
    obj.parent_ = parent;
    if (parent) parent->children_.push_back(&obj);
    if (keepWorld) {
        const glm::mat4 parentWorld = parent ? parent->transform_.worldMatrix() : glm::mat4(1);
        const glm::mat4 local = glm::inverse(parentWorld) * before;
        obj.transform_.localPosition = Vec3(local[3]);
        Vec3 sc(glm::length(Vec3(local[0])), glm::length(Vec3(local[1])), glm::length(Vec3(local[2])));
        obj.transform_.localScale = sc;
        glm::mat3 rot(Vec3(local[0]) / sc.x, Vec3(local[1]) / sc.y, Vec3(local[2]) / sc.z);
        obj.transform_.localRotation = glm::normalize(glm::quat_cast(rot));
    }
    activateTree(obj, parent ? parent->activeInHierarchy_ : true);
}

void World::attachComponent(GameObject& obj, std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->owner_ = &obj;
    raw->type_ = &typeid(*raw);
    raw->order_ = nextComponentOrder_++;
    obj.components_.push_back(std::move(c));
    raw->listIndex_ = static_cast<std::uint32_t>(components_.size());
    components_.push_back(raw);
    runnable_.push_back(0);
    stageFlags_.push_back(0);
    attachedSince_.push_back(raw->listIndex_);
    componentsDirty_ = true;
    if (auto* w = dynamic_cast<Widget*>(raw)) {
        widgets_.push_back(w);
        raw->isWidget_ = true;
    }
    if (auto* cv = dynamic_cast<Canvas*>(raw)) {
        canvases_.push_back(cv);
        raw->isCanvas_ = true;
    }
    if (obj.live_ && obj.activeInHierarchy_) {
        raw->createdCalled_ = true;
        raw->created();
        if (obj.activeInHierarchy_ && raw->enabled_ && !raw->activeCalled_) {
            raw->activeCalled_ = true;
            raw->becameActive();
        }
    }
    noteRunnable(*raw);
}

void World::setComponentEnabled(Component& c, bool enabled) {
    c.enabled_ = enabled;
    noteRunnable(c);
    GameObject* o = c.owner_;
    if (!o || !o->live_ || !o->activeInHierarchy_) return;
    if (enabled && !c.activeCalled_) {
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
    noteRunnable(c);
}

void World::requestDestroy(GameObject& obj) {
    if (obj.destroyPending_) return;
    obj.destroyPending_ = true;
    destroyQueue_.push_back(&obj);
}

void World::destroyNow(GameObject& obj) {
    // Leaving the hierarchy first: the subtree gets its becameInactive calls.
    if (obj.live_ && obj.activeInHierarchy_) {
        obj.activeSelf_ = false;
        activateTree(obj, false);
    }
    std::vector<GameObject*> tree = std::move(doomed_);   // (a kept buffer)
    tree.clear();
    auto collect = [&tree](auto& self, GameObject& o) -> void {
        for (GameObject* c : o.children_) self(self, *c);
        tree.push_back(&o);   // children before their parent
    };
    collect(collect, obj);
    for (GameObject* o : tree) {
        for (auto& c : o->components_) {
            stopSequencesOf(*c);
            if (c->createdCalled_) c->destroyed();
        }
    }
    if (obj.parent_) {
        auto& sib = obj.parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), &obj), sib.end());
        obj.parent_ = nullptr;
    }
    // Anything in the queue that goes with this tree is gone already.
    if (std::any_of(tree.begin(), tree.end() - 1, [](const GameObject* o) { return o->destroyPending_; }))
        for (auto& q : destroyQueue_)
            if (q && std::find(tree.begin(), tree.end(), q) != tree.end()) q = nullptr;
    for (GameObject* o : tree) {
        for (auto& c : o->components_) {
            if (c->listIndex_ < components_.size() && components_[c->listIndex_] == c.get()) {
                setRunnable(c->listIndex_, false);
                components_[c->listIndex_] = nullptr;
                stageFlags_[c->listIndex_] = kGone;
                holes_++;
            }
            if (!c->isWidget_ && !c->isCanvas_) continue;
            if (auto* w = dynamic_cast<Widget*>(c.get()))
                widgets_.erase(std::remove(widgets_.begin(), widgets_.end(), w), widgets_.end());
            if (auto* cv = dynamic_cast<Canvas*>(c.get()))
                canvases_.erase(std::remove(canvases_.begin(), canvases_.end(), cv), canvases_.end());
        }
        componentsDirty_ = true;
    }
    // Each leaves a hole in the object list (closed up in batches); they go in creation order.
    std::sort(tree.begin(), tree.end(),
              [](const GameObject* a, const GameObject* b) { return a->objectIndex_ < b->objectIndex_; });
    for (GameObject* o : tree) objects_[o->objectIndex_].reset();
    objectHoles_ += tree.size();
    doomed_ = std::move(tree);
}

void World::setScreenSize(int width, int height) {
    settings_.screenWidth = width;
    settings_.screenHeight = height;
}

void World::registerAnimator(Animator* a) { animators_.push_back(a); }
void World::unregisterAnimator(Animator* a) {
    auto it = std::find(animators_.begin(), animators_.end(), a);
    if (it != animators_.end()) animators_.erase(it);
}

// ---- Sequences --------------------------------------------------------------------------------

SequenceId World::startSequence(Component& owner, Sequence sequence) {
    Sequence::Handle h = sequence.release();
    if (!h) return 0;
    if (!owner.owner_ || !owner.owner_->activeInHierarchy()) {
        // An inactive object runs nothing; the routine is dropped without running a step.
        h.destroy();
        return 0;
    }
    const SequenceId id = nextSequenceId_++;
    sequences_.push_back(SequenceEntry{h, &owner, id});
    owner.sequenceCount_++;
    resumeEntry(sequences_.size() - 1);   // the first step runs inside the starting call
    return id;
}

void World::resumeEntry(std::size_t index) {
    Sequence::Handle h = sequences_[index].handle;
    sequences_[index].running = true;
    h.promise().wait = WaitKind::None;
    h.resume();
    SequenceEntry& e = sequences_[index];   // the vector may have grown meanwhile
    e.running = false;
    if (h.done() || e.cancelled) {
        h.destroy();
        e.handle = {};
        e.owner->sequenceCount_--;
    }
}

void World::stopSequence(Component& owner, SequenceId id) {
    for (auto& e : sequences_) {
        if (e.handle && e.owner == &owner && e.id == id) {
            if (e.running) {
                e.cancelled = true;
            } else {
                e.handle.destroy();
                e.handle = {};
                owner.sequenceCount_--;
            }
        }
    }
}

void World::stopSequencesOf(Component& owner) {
    if (owner.sequenceCount_ == 0) return;
    for (auto& e : sequences_) {
        if (!e.handle || e.owner != &owner || e.cancelled) continue;
        if (e.running) {
            e.cancelled = true;   // it is on the stack: it goes as soon as it suspends
        } else {
            e.handle.destroy();
            e.handle = {};
            owner.sequenceCount_--;
        }
    }
}

void World::compactSequences() {
    for (const auto& e : sequences_)
        if (e.running) return;   // a sequence is on the stack; compact later
    sequences_.erase(
        std::remove_if(sequences_.begin(), sequences_.end(), [](const SequenceEntry& e) { return !e.handle; }),
        sequences_.end());
}

}   // namespace fc
