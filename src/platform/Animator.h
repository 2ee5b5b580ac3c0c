// The animation controller: named states, each playing a clip with a length, a loop flag, keyed
// moments (time -> operation name) and keyframe tracks for named child objects; bool parameters
// that drive transitions; transitions at a clip's end; a playing speed that multiplies scaled
// time. Keyed moments passed during a frame fire in clip order, once per pass, calling the named
// operation on the components of the controller's object.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace fc {

struct KeyedMoment {
    float time = 0;          // seconds into the clip
    std::string operation;   // public operation of a component on the animated object
};

struct Keyframe {
    float time = 0;
    Vec3 position{0, 0, 0};
    Vec3 rotation{0, 0, 0};   // Euler degrees
    Vec3 scale{1, 1, 1};
};

// Keyframes for one named descendant of the animated object; the parts a track sets.
struct Track {
    std::string child;
    bool setsPosition = false, setsRotation = true, setsScale = false;
    std::vector<Keyframe> keys;   // sorted by time
};

struct Clip {
    float length = 1;   // seconds
    bool loop = false;
    std::vector<KeyedMoment> moments;   // kept sorted by time
    std::vector<Track> tracks;
};

struct AnimatorTransition {
    std::string from;   // "" = from any state (never to itself)
    std::string to;
    std::vector<std::pair<std::string, bool>> conditions;   // bool parameters that must hold
    bool atEnd = false;                                     // only once the `from` clip has played to its end
};

struct AnimatorController {
    std::string name;
    std::vector<std::pair<std::string, Clip>> states;
    std::string defaultState;
    std::vector<std::pair<std::string, bool>> parameters;   // names and start values
    std::vector<AnimatorTransition> transitions;

    [[nodiscard]] const Clip* clip(std::string_view state) const;
    [[nodiscard]] bool hasState(std::string_view state) const { return clip(state) != nullptr; }
    [[nodiscard]] bool hasParameter(std::string_view p) const;
    // Adds a keyed moment to a state's clip, keeping clip order.
    void addMoment(std::string_view state, float time, std::string operation);
};

class Animator : public Component {
public:
    std::shared_ptr<const AnimatorController> controller;
    float speed = 1;   // 0 freezes the animation and its keyed moments

    Animator() { tracks_.reserve(kTracksRoom); }

    void created() override;
    void becameActive() override;
    void destroyed() override;

    // Plays `state`; when it is already playing it keeps running.
    void play(std::string_view state);
    // Plays `state` from its start, even when it is playing.
    void playFromStart(std::string_view state);
    // Plays `state` from a fraction (0..1) of its length.
    void playAt(std::string_view state, float fraction);
    void setBool(std::string_view parameter, bool value);
    [[nodiscard]] bool getBool(std::string_view parameter) const;

    [[nodiscard]] const std::string& currentState() const { return *state_; }
    [[nodiscard]] bool isInState(std::string_view state) const { return *state_ == state; }
    [[nodiscard]] float stateTime() const { return time_; }
    [[nodiscard]] float normalizedTime() const;
    [[nodiscard]] bool hasFinished() const { return finished_; }   // a non-looping clip at its end

    // Called by the world once a frame with scaled frame time.
    void advance(float scaledSeconds);

private:
    void enter(std::string_view state, float atTime);
    bool fireBetween(float from, float to, bool includeFrom);   // false: the state changed meanwhile
    void applyTracks();
    bool tryTransitions();
    void findTransitionsOut();
    void resetParameters();

    static const std::string kNoState;
    const std::string* state_ = &kNoState;   // the state's name in the controller
    const Clip* clip_ = nullptr;
    std::vector<std::pair<std::string, bool>> params_;
    // What each track of the clip moves, and what it last worked out: a rotation track turns its
    // Euler angles into a rotation only when they changed, and a track whose keys all hold one
    // value does not sample them.
    struct TrackState {
        Ref<GameObject> target;
        bool constantPosition = false, constantRotation = false;
        bool turned = false;   // `euler` and `rotation` hold a pair
        Vec3 euler{0, 0, 0};
        Quat rotation{1, 0, 0, 0};
    };
    // The transitions that can leave the current state, as bits by their place in the controller's
    // list (worked out on entering a state; a controller with more than 64 looks at them all).
    std::uint64_t transitionsOut_ = 0;
    const AnimatorController* transitionsOf_ = nullptr;
    std::size_t transitionsCounted_ = 0;
    static constexpr std::size_t kTracksRoom = 8;   // a fighter's clips move 7 parts
    std::vector<TrackState> tracks_;
    float time_ = 0;
    bool fresh_ = true;   // nothing has fired since the state was entered
    bool finished_ = false;
    bool registered_ = false;
    std::uint64_t serial_ = 0;   // bumped on every state change
};

}   // namespace fc
