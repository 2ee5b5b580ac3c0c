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
#include "platform/SequenceScheduler.h"
#include "platform/Services.h"
#include "platform/StageOrders.h"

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
    void setTimeScale(float scale);                                // a negative scale is logged and taken as 0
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
    [[nodiscard]] const Input& input() const { return input_; }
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
    [[nodiscard]] bool isRunnable(const Component& c) const { return orders_.isRunnable(c); }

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
    [[nodiscard]] const std::vector<std::uint32_t>& widgetPlaces() const { return orders_.widgetPlaces(); }
    [[nodiscard]] bool isRunnableAt(std::uint32_t place) const { return orders_.isRunnableAt(place); }
    [[nodiscard]] Component* componentAt(std::uint32_t place) const { return orders_.componentAt(place); }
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

    // frame stages
    void deliverInput();
    void runFixedSteps();
    void runFirstFrameCalls();
    void runFrameUpdates();
    void resumeSequences(WaitKind which);
    void advanceAnimators();
    void runAfterFrameUpdates();
    void applyDestruction();

    GameObject* build(std::string_view templateName, GameObject* parent, const Vec3* position, const Quat* rotation);
    void activateTree(GameObject& obj, bool parentActive);
    void bringToLife(GameObject& root);
    void deliverActivation(GameObject& obj);
    void deliverActivationCalls(GameObject& obj);
    void noteRunnable(GameObject& obj);
    void deliverDeactivation(GameObject& obj);
    // destroyNow's steps, in order
    void destroyNow(GameObject& obj);
    void leaveHierarchy(GameObject& obj);
    std::vector<GameObject*> collectChildrenFirst(GameObject& obj);
    void sendDestroyed(const std::vector<GameObject*>& tree);
    static void detachFromParent(GameObject& obj);
    void dropQueuedWithin(const std::vector<GameObject*>& tree);
    void unlistComponents(const std::vector<GameObject*>& tree);
    void freeObjects(std::vector<GameObject*>& tree);
    void compactObjects();

    WorldSettings settings_;
    std::vector<std::unique_ptr<GameObject>> objects_;   // creation order; null once destroyed
    std::size_t objectHoles_ = 0;                        // places of destroyed objects not yet closed up
    std::vector<GameObject*> doomed_;                    // destroyNow's tree, kept between calls
    StageOrders orders_;                                 // who gets which frame calls, in which order
    std::vector<Animator*> animators_;
    std::vector<Widget*> widgets_;
    std::vector<Canvas*> canvases_;
    SequenceScheduler sequences_;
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
    std::uint64_t nextComponentOrder_ = 0;
    std::uint64_t nextObjectSerial_ = 1;
    std::uint64_t activityChanges_ = 0;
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
};

}   // namespace fc
