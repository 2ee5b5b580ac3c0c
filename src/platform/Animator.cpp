/*
 * Plays keyframed clips on a game object and its descendants, fires operations at keyed times and
 * moves between states by boolean parameters. Entering a state, whether by a play call, on
 * activation or through a transition, goes through enter(), which resets the clock, looks up the
 * track targets and poses them at once. From then on advance() moves the clock, fires the moments
 * passed over, then either takes a transition or applies the tracks. A moment's operation can
 * itself re-enter a state, so serial_ counts entries and lets the code that was running notice and
 * stop.
 */
#include "platform/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Operations.h"
#include "platform/World.h"

namespace fc {

const std::string Animator::kNoState;

const Clip* AnimatorController::clip(std::string_view state) const {
    for (auto& [name, c] : states)
        if (name == state) return &c;
    return nullptr;
}

bool AnimatorController::hasParameter(std::string_view p) const {
    for (auto& [name, v] : parameters)
        if (name == p) return true;
    return false;
}

// Keeps the moments sorted by time, which firing in clip order relies on; the stable sort leaves
// moments with equal times in the order they were added. A state name that is not found changes
// nothing.
void AnimatorController::addMoment(std::string_view state, float time, std::string operation) {
    for (auto& [name, c] : states) {
        if (name != state) continue;
        c.moments.push_back(KeyedMoment{time, std::move(operation)});
        std::stable_sort(c.moments.begin(), c.moments.end(),
                         [](const KeyedMoment& a, const KeyedMoment& b) { return a.time < b.time; });
        return;
    }
}

void Animator::created() {
    // Room for the most tracks any state has, so that entering a state later allocates nothing.
    std::size_t most = 0;
    if (controller)
        for (const auto& s : controller->states) most = std::max(most, s.second.tracks.size());
    if (tracks_.size() < most) tracks_.resize(most);
    // The flag keeps a repeated call from registering the same animator twice, and destroyed()
    // clears it again.
    if (!registered_) {
        world().registerAnimator(this);
        registered_ = true;
    }
}

void Animator::destroyed() {
    if (registered_) world().unregisterAnimator(this);
    registered_ = false;
}

void Animator::becameActive() {
    // A controller that is shown again starts over from its default state with fresh parameters.
    resetParameters();
    if (controller && !controller->defaultState.empty()) enter(controller->defaultState, 0);
}

void Animator::resetParameters() {
    params_.clear();
    if (controller) params_ = controller->parameters;
}

// Asking for the state already playing leaves its clock alone, so this can be called repeatedly
// without restarting the clip; playFromStart() restarts it.
void Animator::play(std::string_view state) {
    if (*state_ == state && clip_) return;
    enter(state, 0);
}

void Animator::playFromStart(std::string_view state) { enter(state, 0); }

// The fraction is of the clip's length: 0.5 of a 2 second clip starts at 1 second. Moments before
// that time are skipped, but one exactly on it fires in the next advance().
void Animator::playAt(std::string_view state, float fraction) {
    const Clip* c = controller ? controller->clip(state) : nullptr;
    enter(state, c ? std::clamp(fraction, 0.0f, 1.0f) * c->length : 0);
}

// Only stores the value; transitions look at it in the next advance(). A name the controller lacks
// is reported and then added, so later calls find it and the report is not repeated until the
// parameters are reset.
void Animator::setBool(std::string_view parameter, bool value) {
    for (auto& [name, v] : params_) {
        if (name == parameter) {
            v = value;
            return;
        }
    }
    if (controller && !controller->hasParameter(parameter))
        world().log().contentFault("animator of \"" + gameObject().name + "\" has no parameter \"" +
                                   std::string(parameter) + "\"");
    params_.emplace_back(parameter, value);
}

bool Animator::getBool(std::string_view parameter) const {
    for (auto& [name, v] : params_)
        if (name == parameter) return v;
    return false;
}

float Animator::normalizedTime() const { return clip_ && clip_->length > 0 ? time_ / clip_->length : 0; }

namespace {
// Interpolates linearly between the two keys around t and holds the end keys' values outside them;
// the keys must be in time order. With keys of 10 at 1 s and 20 at 3 s, t = 1.5 gives f = 0.25 and
// so 12.5.
template <typename Get>
Vec3 sampleVec(const std::vector<Keyframe>& keys, float t, Get get) {
    if (keys.empty()) return Vec3(0);
    if (t <= keys.front().time) return get(keys.front());
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].time) {
            const float span = keys[i].time - keys[i - 1].time;
            const float f = span > 0 ? (t - keys[i - 1].time) / span : 1;
            return get(keys[i - 1]) + (get(keys[i]) - get(keys[i - 1])) * f;
        }
    }
    return get(keys.back());
}

// Whether sampling the keys gives the first key's value at any time: all keys hold the same bits,
// finite and with no -0 (between two keys the sample is `a + (a - a) * f`, which is `a` then).
template <typename Get>
bool holdsOneValue(const std::vector<Keyframe>& keys, Get get) {
    // False for no keys also protects applyTracks(), which reads keys.front() when this returned
    // true.
    if (keys.empty()) return false;
    const Vec3 first = get(keys.front());
    // An infinity minus itself is NaN, and -0 plus 0 is +0, so for these values the shortcut would
    // differ from real sampling.
    for (int c = 0; c < 3; ++c)
        if (!std::isfinite(first[c]) || (first[c] == 0 && std::signbit(first[c]))) return false;
    for (const Keyframe& k : keys) {
        const Vec3 v = get(k);
        if (!sameBits(v, first)) return false;
    }
    return true;
}
}   // namespace

// An unknown state is reported and the current one plays on untouched. state_ and clip_ point into
// the controller's own list, so its entries must stay in place while they are in use.
void Animator::enter(std::string_view state, float atTime) {
    const std::pair<std::string, Clip>* entry = nullptr;
    if (controller)
        for (const auto& s : controller->states)
            if (s.first == state) {
                entry = &s;
                break;
            }
    if (!entry) {
        world().log().contentFault("animator of \"" + gameObject().name + "\" has no state \"" + std::string(state) +
                                   "\"");
        return;
    }
    state_ = &entry->first;
    clip_ = &entry->second;
    const Clip* c = clip_;
    time_ = atTime;
    // Lets the first pass include a moment lying exactly on the starting time.
    fresh_ = true;
    finished_ = false;
    serial_++;
    // Must come after state_ is set, since the mask is worked out against it.
    findTransitionsOut();
    if (tracks_.size() < c->tracks.size()) tracks_.resize(c->tracks.size());
    for (std::size_t i = 0; i < tracks_.size(); ++i) {
        TrackState& st = tracks_[i];
        if (i >= c->tracks.size()) {
            st.target = Ref<GameObject>();
            continue;
        }
        const Track& t = c->tracks[i];
        // Targets are looked up once per entry, so a child added or renamed later is picked up
        // only when a state is next entered.
        st.target = Ref<GameObject>(gameObject().findDescendant(t.child));
        st.constantPosition = holdsOneValue(t.keys, [](const Keyframe& k) { return k.position; });
        st.constantRotation = holdsOneValue(t.keys, [](const Keyframe& k) { return k.rotation; });
    }
    applyTracks();
}

// With a speed or time step of zero or less nothing happens at all: no moments, no transitions, no
// posing.
void Animator::advance(float scaledSeconds) {
    if (!clip_ || speed <= 0 || scaledSeconds <= 0) return;
    float step = scaledSeconds * speed;
    const std::uint64_t serial = serial_;
    const float len = clip_->length;
    if (clip_->loop && len > 0) {
        // Each pass over the clip's end fires the moments of the pass once, in clip order.
        while (step > 0) {
            // For a 1 s clip at 0.9 with a step of 0.3, room is 0.1: moments up to 1.0 fire, the
            // clock wraps to 0 with 0.2 left, and the second pass fires those from 0 to 0.2
            // inclusive.
            const float room = len - time_;
            if (step < room) {
                // On false the clock must not be touched, because a moment may have entered
                // another state and set time_ for it.
                if (!fireBetween(time_, time_ + step, fresh_)) return;
                time_ += step;
                step = 0;
            } else {
                if (!fireBetween(time_, len, fresh_)) return;
                step -= room;
                time_ = 0;
                fresh_ = true;   // the next pass starts at 0 and includes it
                if (step <= 0) break;
                continue;
            }
            fresh_ = false;
        }
    } else {
        const float to = std::min(len, time_ + step);
        // A finished clip fires no more moments, yet the code below still tests transitions and
        // keeps applying the last pose.
        if (!finished_) {
            if (!fireBetween(time_, to, fresh_)) return;
            time_ = to;
            fresh_ = false;
            if (time_ >= len) finished_ = true;
        }
    }
    if (serial != serial_) return;
    // enter() poses the new state itself, so the tracks are applied here only when no transition
    // is taken.
    if (!tryTransitions()) applyTracks();
}

// The end is inclusive and the start normally is not, so a moment on the border of two steps fires
// once, in the earlier. False tells the caller to abandon the rest of its step.
bool Animator::fireBetween(float from, float to, bool includeFrom) {
    const std::uint64_t serial = serial_;
    const Clip* c = clip_;
    for (const KeyedMoment& m : c->moments) {
        const bool inside = includeFrom ? (m.time >= from && m.time <= to) : (m.time > from && m.time <= to);
        if (!inside) continue;
        if (Operations::invokeOn(gameObject(), m.operation) == 0)
            world().log().contentFault("keyed moment \"" + m.operation + "\" of state \"" + *state_ + "\" on \"" +
                                       gameObject().name + "\" has no receiver");
        // A keyed moment may change the state or hide the object; the rest of this pass is over then.
        if (serial != serial_ || !gameObject().activeInHierarchy()) return false;
    }
    return true;
}

// Sets bit i when transition i could leave the current state. An empty from means any state,
// except one already at the target. In state run, with idle to run, any to hit and run to idle,
// bits 1 and 2 are set, giving 6. Above 64 transitions the mask stays empty and tryTransitions()
// tests each in turn.
void Animator::findTransitionsOut() {
    transitionsOut_ = 0;
    transitionsOf_ = controller.get();
    transitionsCounted_ = controller ? controller->transitions.size() : 0;
    if (transitionsCounted_ > 64) return;
    for (std::size_t i = 0; i < transitionsCounted_; ++i) {
        const AnimatorTransition& t = controller->transitions[i];
        if (!t.from.empty() && t.from != *state_) continue;
        if (t.from.empty() && t.to == *state_) continue;
        transitionsOut_ |= std::uint64_t{1} << i;
    }
}

// Takes at most one transition per call, the first in list order whose conditions hold, so the
// order is the priority. A transition without conditions passes, and an unset parameter counts as
// false.
bool Animator::tryTransitions() {
    if (!controller) return false;
    // Catches a swapped controller or a changed number of transitions; an edit that keeps the
    // number does not rebuild the mask.
    if (transitionsOf_ != controller.get() || transitionsCounted_ != controller->transitions.size())
        findTransitionsOut();
    const bool all = transitionsCounted_ > 64;
    for (std::size_t i = 0; i < controller->transitions.size(); ++i) {
        if (!all) {
            // Jumps to the next set bit: with mask 6 and i = 0, countr_zero gives 1, so transition
            // 0 is never looked at.
            const std::uint64_t later = transitionsOut_ >> i;
            if (later == 0) break;
            i += static_cast<std::size_t>(std::countr_zero(later));
        }
        const AnimatorTransition& t = controller->transitions[i];
        if (!t.from.empty() && t.from != *state_) continue;
        if (t.from.empty() && t.to == *state_) continue;
        // finished_ is not set while a clip of positive length loops, so such a state cannot be
        // left by an atEnd transition.
        if (t.atEnd && !finished_) continue;
        bool ok = true;
        for (auto& [p, v] : t.conditions)
            if (getBool(p) != v) ok = false;
        if (!ok) continue;
        enter(t.to, 0);
        return true;
    }
    return false;
}

void Animator::applyTracks() {
    if (!clip_) return;
    for (std::size_t i = 0; i < clip_->tracks.size() && i < tracks_.size(); ++i) {
        TrackState& st = tracks_[i];
        GameObject* target = st.target.get();
        if (!target) continue;
        const Track& tr = clip_->tracks[i];
        Transform& tf = target->transform();
        if (tr.setsPosition)
            tf.localPosition = st.constantPosition
                                   ? tr.keys.front().position
                                   : sampleVec(tr.keys, time_, [](const Keyframe& k) { return k.position; });
        if (tr.setsRotation) {
            const Vec3 e = st.constantRotation
                               ? tr.keys.front().rotation
                               : sampleVec(tr.keys, time_, [](const Keyframe& k) { return k.rotation; });
            // The angles are converted again only when their bits change. The cache depends on the
            // angles alone, so it stays valid when the slot passes to another state's track.
            if (!st.turned || !sameBits(e, st.euler)) {
                st.euler = e;
                st.rotation = eulerDegrees(e.x, e.y, e.z);
                st.turned = true;
            }
            // Written even when the angles are unchanged, which overrides whatever else turned the
            // target in between.
            tf.localRotation = st.rotation;
        }
        if (tr.setsScale) tf.localScale = sampleVec(tr.keys, time_, [](const Keyframe& k) { return k.scale; });
    }
}

}   // namespace fc
