// The game world: owns every scene object, drives the frame loop, keeps time, delivers input,
// runs timed sequences and applies destruction at the end of the frame. One world exists at a
// time; creating one puts every class-wide field back to its program-start value.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Clock.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/ReferenceScreen.h"
#include "platform/Sequence.h"
#include "platform/Services.h"

namespace fc {

class Animator;
class Widget;
class Canvas;
class ScreenCover;
class RecordingAudioBackend;
struct TapCandidate;

struct WorldSettings {
    float fixedStep = 0.02f;                      // seconds of scaled time per fixed step
    int screenWidth = kReferenceScreen.width;     // pixels
    int screenHeight = kReferenceScreen.height;   // pixels
    std::optional<std::uint64_t> shuffleSeed;     // set: update order within a phase is shuffled
    std::uint64_t randomSeed = 1;                 // seeds the shared generator
    int maxFixedStepsPerFrame = 8;                // a long frame never runs away
};

// Time spent in each stage of the last frame, in microseconds (filled only when profiling is on).
struct FrameProfile {
    double input = 0, fixed = 0, firstFrame = 0, update = 0, sequences = 0, animation = 0, afterFrame = 0, render = 0,
           endOfFrame = 0, destruction = 0, total = 0;
};

class World {
public:
    explicit World(WorldSettings settings = {}, Services services = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    [[nodiscard]] static World& current();
    [[nodiscard]] static bool exists();

    // objects
    GameObject& createObject(std::string name, GameObject* parent = nullptr);
    [[nodiscard]] GameObject* find(std::string_view name) const;   // any object, inactive included
    [[nodiscard]] std::vector<GameObject*> roots() const;
    [[nodiscard]] std::size_t objectCount() const { return objects_.size() - objectHoles_; }
    // Objects made since the world was, destroyed ones included.
    [[nodiscard]] std::uint64_t objectsMade() const { return nextObjectSerial_ - 1; }

    // Builds a fresh object tree from a template as a child of `parent` (or at the root), then
    // brings it to life. The tree's own references are wired by the template's builder.
    GameObject* instantiate(std::string_view templateName, GameObject* parent = nullptr);
    GameObject* instantiateAt(std::string_view templateName, const Vec3& position, const Quat& rotation,
                              GameObject* parent = nullptr);

    // Brings everything built so far to life: created/becameActive for every active object.
    // The runner calls it once after building the scene; the first frame calls it if not done.
    void begin();
    [[nodiscard]] bool hasBegun() const { return begun_; }

    // One frame of `unscaledSeconds` of real time.
    void frame(float unscaledSeconds);
    void frames(int count, float unscaledSeconds = 1.0f / 30.0f) {
        for (int i = 0; i < count; ++i) frame(unscaledSeconds);
    }

    // time
    [[nodiscard]] float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    [[nodiscard]] float deltaTime() const { return deltaTime_; }   // scaled frame time
    [[nodiscard]] float unscaledDeltaTime() const { return unscaledDelta_; }
    [[nodiscard]] float fixedDeltaTime() const { return settings_.fixedStep; }
    [[nodiscard]] double time() const { return time_; }   // scaled seconds since launch
    [[nodiscard]] std::uint64_t frameCount() const { return frame_; }
    [[nodiscard]] int targetFrameRate() const { return targetFrameRate_; }
    void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }

    // screen
    [[nodiscard]] int screenWidth() const { return settings_.screenWidth; }
    [[nodiscard]] int screenHeight() const { return settings_.screenHeight; }
    void setScreenSize(int width, int height);

    [[nodiscard]] Input& input() { return input_; }
    [[nodiscard]] const WorldSettings& settings() const { return settings_; }

    // services, installed when the world is made (see Services)
    [[nodiscard]] KeyValueStore& store() const { return *store_; }
    [[nodiscard]] AudioBackend& audio() const { return *audio_; }
    [[nodiscard]] Log& log() const { return *log_; }
    // The recording backend, or null when the world plays its sounds elsewhere.
    [[nodiscard]] RecordingAudioBackend* audioRecorder() const;
    [[nodiscard]] Clock& clock() { return clock_; }
    [[nodiscard]] const Clock& clock() const { return clock_; }
    [[nodiscard]] AppControl& app() { return app_; }
    [[nodiscard]] const AppControl& app() const { return app_; }
    // The game's one generator, seeded with WorldSettings::randomSeed: every draw of the game goes
    // through it, so a seed decides a whole run.
    [[nodiscard]] RandomStream& random() { return random_; }

    // hooks for the runners and the ad SDK
    void addFrameStartHook(std::function<void()> hook) { frameStartHooks_.push_back(std::move(hook)); }
    // A layer over every canvas that takes the input while it is up (the ad SDK's full-screen advert).
    void addScreenCover(std::shared_ptr<ScreenCover> cover) { screenCovers_.push_back(std::move(cover)); }
    [[nodiscard]] const std::vector<std::shared_ptr<ScreenCover>>& screenCovers() const { return screenCovers_; }
    void setRenderCallback(std::function<void()> render) { render_ = std::move(render); }
    void setProfiling(bool on) { profiling_ = on; }
    [[nodiscard]] const FrameProfile& lastProfile() const { return profile_; }

    // Every widget in the world, in creation order (the UI's tap search starts from it).
    [[nodiscard]] const std::vector<Widget*>& widgets() const { return widgets_; }
    [[nodiscard]] const std::vector<Canvas*>& canvases() const { return canvases_; }
    // Whether a component gets frame calls now (enabled, created, its object live and active); one
    // byte per component, kept up to date by every activation, enabling and destruction.
    [[nodiscard]] bool isRunnable(const Component& c) const {
        return c.listIndex_ < runnable_.size() && components_[c.listIndex_] == &c && runnable_[c.listIndex_];
    }

private:
    // The engine's own calls: objects, components, animators and the tap search reach the world's
    // lists through these; game code goes through GameObject and Component.
    friend class GameObject;
    friend class Component;
    friend class Animator;
    friend void tapLayers(const World& world, std::vector<TapCandidate>& out);

    // The runnable widgets, by place in the component list, in no particular order (kept up to date
    // by every activation, so the tap search never walks the many inactive ones); isRunnableAt()
    // leaves out those attached since the frame began, which wait for the next one.
    [[nodiscard]] const std::vector<std::uint32_t>& widgetPlaces() const { return liveWidgets_; }
    [[nodiscard]] bool isRunnableAt(std::uint32_t place) const {
        return place < orderedCount_ && runnable_[place] && components_[place];
    }
    [[nodiscard]] Component* componentAt(std::uint32_t place) const { return components_[place]; }
    void registerAnimator(Animator* a);
    void unregisterAnimator(Animator* a);
    void requestDestroy(GameObject& obj);
    SequenceId startSequence(Component& owner, Sequence sequence);
    void stopSequence(Component& owner, SequenceId id);
    void stopSequencesOf(Component& owner);
    void setComponentEnabled(Component& c, bool enabled);
    void setObjectActive(GameObject& obj, bool active);
    void setObjectParent(GameObject& obj, GameObject* parent, bool keepWorld);
    void attachComponent(GameObject& obj, std::unique_ptr<Component> c);
    void noteHooksChanged(const Component& c);

    struct SequenceEntry {
        Sequence::Handle handle;
        Component* owner;
        SequenceId id;
        bool running = false;
        bool cancelled = false;
    };

    // frame stages
    void deliverInput();
    void runFixedSteps();
    void runFirstFrameCalls();
    void runFrameUpdates();
    void resumeSequences(WaitKind which);
    void advanceAnimators();
    void runAfterFrameUpdates();
    void applyDestruction();

    // The stages that walk components, in the order a shuffled world draws their orders.
    enum Stage : std::uint8_t { kPendingStage, kFixedStage, kUpdateStage, kAfterStage, kStages };
    static constexpr std::uint32_t kNoPosition = UINT32_MAX;
    // Beside each place, with the hooks known to be missing: started, destroyed.
    static constexpr std::uint8_t kStarted = 8, kGone = 16;
    // Whether a component with these flags beside its place is in a stage's order.
    static constexpr bool joinsStage(std::uint8_t flags, Stage s) {
        return !(flags & (kGone | (s == kPendingStage ? kStarted : missingHookOf(s))));
    }
    static constexpr std::uint8_t missingHookOf(Stage s) {
        return s == kFixedStage    ? Component::kNoFixedStep
               : s == kUpdateStage ? Component::kNoFrameUpdate
               : s == kAfterStage  ? Component::kNoAfterFrameUpdate
                                   : 0;
    }
    // One stage's order: the places of the components it calls (in creation order, or shuffled),
    // and the positions in it of those runnable now, ascending, which is all a walk looks at.
    struct StageOrder {
        std::vector<std::uint32_t> places;
        std::vector<std::uint32_t> live;
    };

    void prepareOrder();
    [[nodiscard]] bool manyHoles() const;
    void rebuildOrders();
    void compactComponents();
    void extendOrders();
    void joinStage(Stage s, std::uint32_t place);
    std::uint32_t drawBelow(std::uint64_t bound);
    void shuffleOrders();
    template <typename Fn>
    void forEachRunnable(Stage which, Fn&& fn);
    void activateTree(GameObject& obj, bool parentActive);
    void bringToLife(GameObject& root);
    void deliverActivation(GameObject& obj);
    void deliverActivationCalls(GameObject& obj);
    void noteRunnable(GameObject& obj);
    void noteRunnable(Component& c);
    void setRunnable(std::uint32_t place, bool runnable);
    void noteLive(std::uint32_t place, bool runnable);
    [[nodiscard]] std::uint32_t positionIn(Stage s, std::uint32_t place) const;
    static bool isRunnableNow(const Component& c);
    void deliverDeactivation(GameObject& obj);
    void resumeEntry(std::size_t index);
    void compactSequences();
    void destroyNow(GameObject& obj);
    void compactObjects();

    WorldSettings settings_;
    std::vector<std::unique_ptr<GameObject>> objects_;   // creation order; null once destroyed
    std::size_t objectHoles_ = 0;                        // places of destroyed objects not yet closed up
    std::vector<GameObject*> doomed_;                    // destroyNow's tree, kept between calls
    std::vector<Component*> components_;                 // creation order; null once destroyed
    std::vector<std::uint8_t> runnable_;                 // beside components_: gets frame calls now
    std::vector<std::uint32_t> liveWidgets_;             // the runnable widgets among components_, unordered
    std::size_t orderedCount_ = 0;                       // components_ in the stage orders (at the frame's start)
    std::size_t holes_ = 0;                              // places of destroyed components not yet closed up
    // Stage orders over components_ (maybe shuffled): who waits to start, who has each hook.
    std::array<StageOrder, kStages> stages_;
    std::vector<std::uint8_t> stageFlags_;                       // beside components_: missing hooks, started, gone
    std::array<std::vector<std::uint32_t>, kStages> stagePos_;   // by stage, by place: its position there
    std::vector<std::uint32_t> attachedSince_;                   // places attached since the frame began
    std::uint64_t liveChanges_ = 0;                              // bumped whenever a stage's runnable list changes
    std::vector<Animator*> animators_;
    std::vector<Widget*> widgets_;
    std::vector<Canvas*> canvases_;
    std::vector<SequenceEntry> sequences_;
    std::vector<GameObject*> destroyQueue_;
    std::vector<std::function<void()>> frameStartHooks_;
    std::vector<std::shared_ptr<ScreenCover>> screenCovers_;
    std::function<void()> render_;
    Input input_;
    std::shared_ptr<Log> log_;   // before everything that writes to it
    std::shared_ptr<KeyValueStore> store_;
    std::shared_ptr<AudioBackend> audio_;
    Clock clock_;
    AppControl app_{*log_};
    RandomStream random_;
    FrameProfile profile_;
    std::uint64_t shuffleState_ = 0;
    std::uint64_t nextComponentOrder_ = 0;
    std::uint64_t nextObjectSerial_ = 1;
    std::uint64_t activityChanges_ = 0;
    SequenceId nextSequenceId_ = 1;
    std::uint64_t frame_ = 0;
    double time_ = 0;
    double fixedAccumulator_ = 0;
    float timeScale_ = 1;
    float deltaTime_ = 0;
    float unscaledDelta_ = 0;
    int targetFrameRate_ = 30;
    int buildDepth_ = 0;
    bool begun_ = false;
    bool profiling_ = false;
    bool componentsDirty_ = false;
    bool hooksChanged_ = false;
};

}   // namespace fc
