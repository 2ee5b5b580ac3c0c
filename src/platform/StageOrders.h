// The world's stage orders: every component by its place in creation order, and for each stage
// that walks components (waiting to start, fixed step, frame update, after-frame update) the
// places it calls, in creation order or, in a shuffled world, a seeded shuffle. Beside each place
// it keeps whether the component gets frame calls now and which hooks it is known to lack; all of
// it is kept consistent here, so the world only says what happened to a component.
#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/GameObject.h"

namespace fc {

// Destroyed entries leave holes in a list; they are closed up once they are many (more than 64
// and an eighth of the list): the one rule for the component list and the object list.
[[nodiscard]] constexpr bool worthClosingUp(std::size_t holes, std::size_t size) {
    return holes > 64 && holes * 8 > size;   // NOLINT(readability-magic-numbers)
}

class StageOrders {
public:
    // The stages that walk components, in the order a shuffled world draws their orders.
    enum Stage : std::uint8_t { kPendingStage, kFixedStage, kUpdateStage, kAfterStage, kStages };

    explicit StageOrders(std::optional<std::uint64_t> shuffleSeed);

    // A component attached to a live or building object: it joins the orders at the next frame.
    void add(Component& c);
    // A destroyed component leaves its place as a hole.
    void remove(Component& c);
    // An object of a destroyed tree is gone: the orders are looked at again at the next frame.
    void noteObjectGone() { componentsDirty_ = true; }
    // Whether the component gets frame calls may have changed (activation, enabling).
    void noteRunnable(Component& c);
    // The component found one of its hooks empty.
    void noteHooksChanged(const Component& c);
    // It had its first-frame call: it leaves the waiting stage at dropStarted().
    void noteStarted(const Component& c) { stageFlags_[c.listIndex_] |= kStarted; }

    // At the start of a frame: newcomers join, empty hooks leave, and many holes rebuild the orders.
    void prepare();
    // Walks the runnable components of a stage in its order. A call may make others runnable or
    // not: the walk then goes on after the place it was at, as if it had looked at each in turn.
    template <typename Fn>
    void forEachRunnable(Stage which, Fn&& fn);
    [[nodiscard]] bool anyPending() const { return !stages_[kPendingStage].live.empty(); }
    // Those that started leave the waiting stage; those still waiting (inactive ones) keep their place.
    void dropStarted();

    [[nodiscard]] bool isRunnable(const Component& c) const {
        return c.listIndex_ < runnable_.size() && components_[c.listIndex_] == &c && runnable_[c.listIndex_];
    }
    // The runnable widgets, by place, in no particular order (see World::widgetPlaces).
    [[nodiscard]] const std::vector<std::uint32_t>& widgetPlaces() const { return liveWidgets_; }
    [[nodiscard]] bool isRunnableAt(std::uint32_t place) const {
        return place < orderedCount_ && runnable_[place] && components_[place];
    }
    [[nodiscard]] Component* componentAt(std::uint32_t place) const { return components_[place]; }
    void clear() { components_.clear(); }

private:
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

    void rebuild();
    void compact();
    void extend();
    void join(Stage s, std::uint32_t place);
    std::uint32_t drawBelow(std::uint64_t bound);
    void shuffle();
    void setRunnable(std::uint32_t place, bool runnable);
    void noteLive(std::uint32_t place, bool runnable);
    [[nodiscard]] std::uint32_t positionIn(Stage s, std::uint32_t place) const;
    static bool isRunnableNow(const Component& c);

    std::optional<std::uint64_t> shuffleSeed_;
    std::uint64_t shuffleState_ = 0;
    std::vector<Component*> components_;       // creation order; null once destroyed
    std::vector<std::uint8_t> runnable_;       // beside components_: gets frame calls now
    std::vector<std::uint32_t> liveWidgets_;   // the runnable widgets among components_, unordered
    std::size_t orderedCount_ = 0;             // components_ in the stage orders (at the frame's start)
    std::size_t holes_ = 0;                    // places of destroyed components not yet closed up
    std::array<StageOrder, kStages> stages_;
    std::vector<std::uint8_t> stageFlags_;                       // beside components_: missing hooks, started, gone
    std::array<std::vector<std::uint32_t>, kStages> stagePos_;   // by stage, by place: its position there
    std::vector<std::uint32_t> attachedSince_;                   // places attached since the frame began
    std::uint64_t liveChanges_ = 0;                              // bumped whenever a stage's runnable list changes
    bool componentsDirty_ = false;
    bool hooksChanged_ = false;
};

template <typename Fn>
void StageOrders::forEachRunnable(Stage which, Fn&& fn) {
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

}   // namespace fc
