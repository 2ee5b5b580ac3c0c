#include "platform/StageOrders.h"

namespace fc {
namespace {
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
}   // namespace

StageOrders::StageOrders(std::optional<std::uint64_t> shuffleSeed) : shuffleSeed_(shuffleSeed) {
    if (shuffleSeed_) shuffleState_ = *shuffleSeed_ * kSeedSpread + kGoldenRatio;
    if (shuffleState_ == 0) shuffleState_ = kNonZeroState;
}

void StageOrders::add(Component& c) {
    c.listIndex_ = static_cast<std::uint32_t>(components_.size());
    components_.push_back(&c);
    runnable_.push_back(0);
    stageFlags_.push_back(0);
    attachedSince_.push_back(c.listIndex_);
    componentsDirty_ = true;
}

void StageOrders::remove(Component& c) {
    if (c.listIndex_ >= components_.size() || components_[c.listIndex_] != &c) return;
    setRunnable(c.listIndex_, false);
    components_[c.listIndex_] = nullptr;
    stageFlags_[c.listIndex_] = kGone;
    holes_++;
}

// The stage orders are brought up to date at the start of a frame: components attached during the
// last frame join them now (at the end of each stage in creation order; shuffled, each at a drawn
// place), those whose hook turned out empty leave the walk, and the places of destroyed components
// stay as holes until they are many, when the orders are built (and a shuffled world's drawn)
// afresh.
void StageOrders::prepare() {
    if (!componentsDirty_ && !hooksChanged_) return;
    if (worthClosingUp(holes_, components_.size())) rebuild();
    else extend();
    orderedCount_ = components_.size();
    componentsDirty_ = hooksChanged_ = false;
}

void StageOrders::rebuild() {
    if (worthClosingUp(holes_, components_.size())) compact();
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
    if (shuffleSeed_) shuffle();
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
void StageOrders::compact() {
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
void StageOrders::extend() {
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
            if (joinsStage(stageFlags_[place], Stage(s))) join(Stage(s), place);   // (or attached and destroyed)
    attachedSince_.clear();
}

// A newcomer joins a stage's order: in creation order at the end (it is the newest); shuffled, at a
// drawn position among the n there and the end, the one that stood there moving to the end, so the
// order stays a seeded shuffle of everyone in it and changes as components come.
void StageOrders::join(Stage s, std::uint32_t place) {
    StageOrder& stage = stages_[s];
    std::vector<std::uint32_t>& posOf = stagePos_[s];
    const auto end = static_cast<std::uint32_t>(stage.places.size());
    const bool runnable = runnable_[place];
    stage.places.push_back(place);
    posOf[place] = end;
    const std::uint32_t at = shuffleSeed_ ? drawBelow(end + 1) : end;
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
std::uint32_t StageOrders::drawBelow(std::uint64_t bound) {
    return static_cast<std::uint32_t>(((nextShuffle(shuffleState_) >> 32) * bound) >> 32);
}

void StageOrders::shuffle() {
    for (StageOrder& stage : stages_) {
        std::vector<std::uint32_t>& list = stage.places;
        for (std::size_t i = list.size(); i > 1; --i) std::swap(list[i - 1], list[drawBelow(i)]);
    }
}

void StageOrders::dropStarted() {
    StageOrder& pending = stages_[kPendingStage];
    pending.live.erase(std::remove_if(pending.live.begin(), pending.live.end(),
                                      [this, &pending](std::uint32_t pos) {
                                          return !joinsStage(stageFlags_[pending.places[pos]], kPendingStage);
                                      }),
                       pending.live.end());
    liveChanges_++;
}

void StageOrders::noteRunnable(Component& c) {
    if (c.listIndex_ < runnable_.size() && components_[c.listIndex_] == &c) setRunnable(c.listIndex_, isRunnableNow(c));
}

void StageOrders::setRunnable(std::uint32_t place, bool runnable) {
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

void StageOrders::noteHooksChanged(const Component& c) {
    hooksChanged_ = true;
    if (c.listIndex_ < components_.size() && components_[c.listIndex_] == &c)
        stageFlags_[c.listIndex_] |= c.missingHooks_;
}

// A component in the stage orders became runnable or stopped being: each stage's walk list follows.
void StageOrders::noteLive(std::uint32_t place, bool runnable) {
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
std::uint32_t StageOrders::positionIn(Stage s, std::uint32_t place) const {
    const std::uint32_t pos = stagePos_[s][place];
    const std::vector<std::uint32_t>& places = stages_[s].places;
    return pos < places.size() && places[pos] == place ? pos : kNoPosition;
}

bool StageOrders::isRunnableNow(const Component& c) {
    const GameObject* o = c.owner_;
    return c.enabled_ && c.createdCalled_ && o && o->live_ && o->activeInHierarchy_;
}

}   // namespace fc
