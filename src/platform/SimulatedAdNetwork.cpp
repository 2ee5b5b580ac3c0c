/*
 * Plays the part of an ad network with answers that depend on frames and a seed, not on real time.
 * Requests made on the main thread become commands stamped with the current frame; a worker thread
 * turns each into events with a due frame, and deliverPendingEvents() hands those to the game's
 * listeners. The inbox, the outbox and the posted and answered counts pass between the two threads
 * under mutex_. Advert flags, listeners and the advert on screen belong to the main thread.
 * deliverPendingEvents() advances the frame count, so it must be called once per frame.
 */
#include "platform/SimulatedAdNetwork.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace fc {
namespace {

// A double in [0, 1) from the top 53 bits: the same on every standard library.
double roll(std::mt19937_64& dice) {
    constexpr int kBits = 53;   // all a double holds exactly
    // The largest result is 1 - 2^-53, so a fill rate of 1 is met by every roll and a fill rate of
    // 0 by none.
    return std::ldexp(static_cast<double>(dice() >> (64 - kBits)), -kBits);
}

constexpr const char* kNoFill = "No fill";
constexpr const char* kNetworkError = "Network error";

}   // namespace

SimulatedAdNetwork::SimulatedAdNetwork(AdNetworkBehaviour behaviour, std::uint64_t seed)
    : behaviour_(std::move(behaviour)), dice_(seed) {
#ifndef __EMSCRIPTEN__
    // Started in the body, not in the initializer list, so that every member the loop touches is
    // already constructed.
    worker_ = std::thread([this] { workerLoop(); });
#endif
}

SimulatedAdNetwork::~SimulatedAdNetwork() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock, so the worker cannot miss it between testing its wait condition and
        // falling asleep.
        stopping_ = true;
    }
    workAvailable_.notify_all();
    // The thread uses this object's members and must be over before they go. It finishes a batch
    // it has begun, but requests still in the inbox are dropped. In the browser build no thread
    // was started, so there is nothing to join.
    if (worker_.joinable()) worker_.join();
}

// ---- the worker: decides what each request comes to ----------------------------------------

SimulatedAdNetwork::Command SimulatedAdNetwork::makeCommand(CommandType type, Target target, std::uint32_t objectId,
                                                            AdFill fill) const {
    // The behaviour is copied into the command here, on the main thread, so the worker works from
    // its own copy and never reads behaviour_.
    Command c;
    c.type = type;
    c.target = target;
    c.objectId = objectId;
    c.fill = fill;
    // A negative delay counts as 0, so no answer can fall due before the frame after its request.
    c.loadDelayFrames = std::max(behaviour_.loadDelayFrames, 0);
    c.showFrames = std::max(behaviour_.showFrames, 0);
    c.closeEarly = behaviour_.closeRewardedEarly;
    c.closedByPlayer = behaviour_.closedByPlayer;
    c.doubleReward = behaviour_.doubleReward;
    c.reward = behaviour_.reward;
    return c;
}

void SimulatedAdNetwork::post(Command command) {
    // Due frames are counted from this stamp; the worker must not read frame_, which the main
    // thread changes without the lock.
    command.frame = frame_;
#ifdef __EMSCRIPTEN__
    // The browser build runs on one thread: the answer is worked out at once, and still reaches
    // the game only on its due frame, as the worker's would.
    answer(posted_++, command);
    // Keeps the two counts equal, or the waits in waitUntilIdle() and deliverPendingEvents() would
    // block for good on the only thread.
    ++answered_;
    return;
#endif
    {
        std::lock_guard lock(mutex_);
        // The sequence number is taken under the same lock as the push, so the inbox order and the
        // numbers agree and a waiter sees the request as outstanding at once.
        inbox_.emplace_back(posted_++, std::move(command));
    }
    workAvailable_.notify_one();
}

void SimulatedAdNetwork::workerLoop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        // The condition is tested before sleeping, so a request posted while the worker was busy
        // is picked up even though its notification found nobody waiting.
        workAvailable_.wait(lock, [this] { return stopping_ || !inbox_.empty(); });
        if (stopping_) return;
        // The whole inbox is taken in one go so the lock can be released: answer() locks the same
        // mutex to fill the outbox, and the game can go on posting meanwhile.
        auto batch = std::move(inbox_);
        inbox_.clear();
        lock.unlock();
        for (const auto& [seq, command] : batch) answer(seq, command);
        lock.lock();
        // Counted only once the batch's events are in the outbox, so equal counts mean that every
        // answer is there to be found.
        answered_ += batch.size();
        workDone_.notify_all();
    }
}

// Works out all events of one request at once, including those due many frames later. It runs in
// request order, which keeps the dice rolls in the same order for the same seed.
void SimulatedAdNetwork::answer(std::uint64_t seq, const Command& c) {
    std::vector<std::pair<long long, Event>> events;   // due frame, event
    const long long next = c.frame + 1;
    // A show requested in frame 10 with showFrames 30 opens in frame 11 and closes in frame 41.
    const long long closing = next + c.showFrames;
    auto raise = [&](long long due, EventType type, std::string message = {}) {
        events.push_back({due, Event{c.target, c.objectId, type, std::move(message), c.reward, c.showId}});
    };
    switch (c.type) {
    case CommandType::Initialize: raise(next, EventType::InitializeDone); break;
    case CommandType::Load: {
        // One roll per load, whatever the outcome, so a forced failure doesn't shift the dice.
        const bool filled = roll(dice_) < c.fill.fillRate;
        // Requested in frame 10 with a delay of 5, the answer is due in frame 16. A forced failure
        // wins over the roll.
        const long long due = next + c.loadDelayFrames;
        if (c.fill.forceFailure) raise(due, EventType::FailedToLoad, kNetworkError);
        else if (!filled) raise(due, EventType::FailedToLoad, kNoFill);
        else raise(due, EventType::Loaded);
        break;
    }
    case CommandType::Show:
        raise(next, EventType::Opened);
        if (c.target == Target::RewardedVideo) {
            raise(next, EventType::Started);
            // Raised before Closed although both are due in the same frame: the order of the
            // raises is the order of delivery, so the game hears of the reward before the advert
            // closes.
            if (!c.closeEarly) raise(closing, EventType::Rewarded);
            if (!c.closeEarly && c.doubleReward) raise(closing, EventType::Rewarded);
        }
        // a player who closes it sends a close of its own
        if (!c.closedByPlayer) raise(closing, EventType::Closed);
        break;
    case CommandType::Close: raise(next, EventType::Closed); break;
    // A tapped banner opens and closes like a full-screen advert but does not go through show(),
    // so shownAdvert() does not report it.
    case CommandType::Tap:
        raise(next, EventType::Opened);
        raise(next, EventType::LeftApplication);
        raise(closing, EventType::Closed);
        break;
    }
    std::lock_guard lock(mutex_);
    // The key sorts by due frame, then by request, then by position within the request, so events
    // of one frame come out in a fixed order.
    for (int i = 0; i < static_cast<int>(events.size()); ++i)
        outbox_.emplace(EventKey{events[i].first, seq, i}, std::move(events[i].second));
}

void SimulatedAdNetwork::waitUntilIdle() {
    std::unique_lock lock(mutex_);
    // On return the answers are in the outbox but none has been delivered; that still takes
    // deliverPendingEvents() on their due frames.
    workDone_.wait(lock, [this] { return answered_ == posted_; });
}

// ---- the main thread: hands the answers to the game ---------------------------------------

void SimulatedAdNetwork::deliverPendingEvents() {
    // Advanced before looking, so a request stamped with frame 10 gets its earliest answer in the
    // next call, as frame 11.
    ++frame_;
    std::vector<Event> due;
    {
        std::unique_lock lock(mutex_);
        // Every request made before this frame has its answer queued before we look, so what
        // arrives in a frame never depends on how fast the worker was.
        workDone_.wait(lock, [this] { return answered_ == posted_; });
        // The highest possible sequence number and index make this bound include every event due
        // in this frame or earlier.
        auto end = outbox_.upper_bound(EventKey{frame_, UINT64_MAX, INT32_MAX});
        // Moved out under the lock but delivered after it is released, because a handler that
        // makes a request reaches post(), which locks the mutex again.
        for (auto it = outbox_.begin(); it != end; ++it) due.push_back(std::move(it->second));
        outbox_.erase(outbox_.begin(), end);
    }
    // Handlers may make new requests; those answer in a later frame.
    for (const Event& event : due) deliver(event);
}

void SimulatedAdNetwork::deliver(const Event& event) {
    // An advert closed early already had its reward queued when it was shown; it cannot be taken
    // back from the outbox, so it is dropped here.
    if (event.type == EventType::Rewarded && event.showId != 0 && event.showId == cancelledShow_) return;
    // The numbers are compared so that a late close of an earlier advert does not clear one opened
    // since.
    if (event.type == EventType::Closed && event.showId != 0 && event.showId == open_.showId) open_ = {};
    switch (event.target) {
    case Target::Sdk: {
        auto it = initCallbacks_.find(event.objectId);
        if (it == initCallbacks_.end()) return;
        // Taken out of the map before the call, so it runs once and may itself call initialize(),
        // which changes the map.
        auto callback = std::move(it->second);
        initCallbacks_.erase(it);
        if (callback) callback();
        return;
    }
    case Target::Banner: {
        auto it = banners_.find(event.objectId);
        if (it == banners_.end()) return;   // destroyed while the answer was on its way
        // A failed load does not clear this flag, so a banner that has loaded once stays visible
        // through a failed reload. The two full-screen kinds do clear theirs.
        if (event.type == EventType::Loaded) it->second.loaded = true;
        break;
    }
    case Target::Interstitial:
        if (event.type == EventType::Loaded) interstitialLoaded_[event.objectId] = true;
        if (event.type == EventType::FailedToLoad) interstitialLoaded_[event.objectId] = false;
        break;
    case Target::RewardedVideo:
        if (event.type == EventType::Loaded) rewardedVideoLoaded_ = true;
        if (event.type == EventType::FailedToLoad) rewardedVideoLoaded_ = false;
        break;
    }
    // The flags are updated first, so a handler told that an advert has loaded can show it
    // straight away.
    callListeners(event);
}

void SimulatedAdNetwork::callListeners(const Event& event) {
    // By id, looked up afresh each time: a handler may add or remove listeners, or destroy the
    // very banner whose event it is handling.
    std::vector<AdListenerId> ids;
    // The ids are gathered before any handler runs, so a listener added by a handler does not get
    // the event being delivered.
    for (const Listener& l : listeners_)
        if (l.target == event.target && l.objectId == event.objectId) ids.push_back(l.id);
    for (AdListenerId id : ids) {
        auto it = std::find_if(listeners_.begin(), listeners_.end(), [id](const Listener& l) { return l.id == id; });
        // An earlier handler of this same event has removed this listener.
        if (it == listeners_.end()) continue;
        const Listener listener = *it;   // a copy: the handler may change listeners_
        const AdEvents& a = listener.ad;
        const RewardedVideoEvents& v = listener.video;
        const bool video = event.target == Target::RewardedVideo;
        switch (event.type) {
        case EventType::Loaded:
            // Rewarded video has its own set of handlers, and the target decides which set is
            // used. A handler left empty is skipped.
            if (video ? bool(v.loaded) : bool(a.loaded)) video ? v.loaded() : a.loaded();
            break;
        case EventType::FailedToLoad:
            if (video ? bool(v.failedToLoad) : bool(a.failedToLoad))
                video ? v.failedToLoad(event.message) : a.failedToLoad(event.message);
            break;
        case EventType::Opened:
            if (video ? bool(v.opened) : bool(a.opened)) video ? v.opened() : a.opened();
            break;
        case EventType::Started:
            if (v.started) v.started();
            break;
        case EventType::Rewarded:
            if (v.rewarded) v.rewarded(event.reward);
            break;
        case EventType::Closed:
            if (video ? bool(v.closed) : bool(a.closed)) video ? v.closed() : a.closed();
            break;
        case EventType::LeftApplication:
            if (video ? bool(v.leftApplication) : bool(a.leftApplication))
                video ? v.leftApplication() : a.leftApplication();
            break;
        case EventType::InitializeDone: break;
        }
    }
}

AdListenerId SimulatedAdNetwork::addListener(Listener listener) {
    // Replaces the 0 the callers fill in; 0 is also what they return when the advert to listen to
    // does not exist.
    listener.id = nextListenerId_++;
    listeners_.push_back(std::move(listener));
    return listeners_.back().id;
}

void SimulatedAdNetwork::removeListener(AdListenerId id) {
    std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

// ---- requests -----------------------------------------------------------------------------

void SimulatedAdNetwork::initialize(std::function<void()> onComplete) {
    stats_.initializeCalls++;
    const std::uint32_t id = nextObjectId_++;
    // Each call has its own id, so two initializations in flight both get their callback.
    initCallbacks_[id] = std::move(onComplete);
    post(makeCommand(CommandType::Initialize, Target::Sdk, id));
}

AdSize SimulatedAdNetwork::adaptiveBannerSize(int screenWidth, AdOrientation orientation) const {
    // Taller on a tall screen, flatter on a wide one, never smaller than a thumb.
    const int width = std::max(screenWidth, 0);
    // In portrait a width of 320 gives 40, raised to 50, and 720 gives 90; in landscape 1280 gives
    // 80. A negative width counts as 0 and gets the smallest height.
    const int height =
        orientation == AdOrientation::Portrait ? std::clamp(width / 8, 50, 90) : std::clamp(width / 16, 32, 90);
    return AdSize{width, height};
}

BannerView SimulatedAdNetwork::createBannerView(std::string_view, AdSize size, AdPosition) {
    stats_.bannerViewsCreated++;
    const std::uint32_t id = nextObjectId_++;
    banners_[id] = Banner{size, false};
    return BannerView{id};
}

void SimulatedAdNetwork::destroyBannerView(BannerView view) {
    // An unknown or already destroyed view is ignored and not counted. Answers still on their way
    // to it are dropped in deliver().
    if (banners_.erase(view.id) == 0) return;
    stats_.bannerViewsDestroyed++;
    std::erase_if(listeners_, [&](const Listener& l) { return l.target == Target::Banner && l.objectId == view.id; });
}

AdListenerId SimulatedAdNetwork::addBannerListener(BannerView view, AdEvents events) {
    if (!banners_.count(view.id)) return 0;
    return addListener(Listener{0, Target::Banner, view.id, std::move(events), {}});
}

void SimulatedAdNetwork::loadBanner(BannerView view, const AdRequest& request) {
    if (!banners_.count(view.id)) return;
    stats_.bannerLoads++;
    stats_.lastBannerTestDevice = request.testDevice;
    post(makeCommand(CommandType::Load, Target::Banner, view.id, behaviour_.banner));
}

float SimulatedAdNetwork::bannerHeightInPixels(BannerView view) const {
    auto it = banners_.find(view.id);
    // The height asked for at creation, whether or not an advert has loaded; 0 once the banner is
    // destroyed.
    return it == banners_.end() ? 0.0f : static_cast<float>(it->second.size.height);
}

float SimulatedAdNetwork::bannerWidthInPixels(BannerView view) const {
    auto it = banners_.find(view.id);
    return it == banners_.end() ? 0.0f : static_cast<float>(it->second.size.width);
}

bool SimulatedAdNetwork::isBannerVisible(BannerView view) const {
    auto it = banners_.find(view.id);
    return it != banners_.end() && it->second.loaded;
}

void SimulatedAdNetwork::tapBanner(BannerView view) {
    if (!isBannerVisible(view)) return;
    post(makeCommand(CommandType::Tap, Target::Banner, view.id));
}

Interstitial SimulatedAdNetwork::createInterstitial(std::string_view) {
    stats_.interstitialsCreated++;
    const std::uint32_t id = nextObjectId_++;
    // The entry itself marks the id as known: listening and loading are refused without one.
    interstitialLoaded_[id] = false;
    return Interstitial{id};
}

AdListenerId SimulatedAdNetwork::addInterstitialListener(Interstitial ad, AdEvents events) {
    if (!interstitialLoaded_.count(ad.id)) return 0;
    return addListener(Listener{0, Target::Interstitial, ad.id, std::move(events), {}});
}

void SimulatedAdNetwork::loadInterstitial(Interstitial ad, const AdRequest&) {
    if (!interstitialLoaded_.count(ad.id)) return;
    stats_.interstitialLoads++;
    post(makeCommand(CommandType::Load, Target::Interstitial, ad.id, behaviour_.interstitial));
}

bool SimulatedAdNetwork::isInterstitialLoaded(Interstitial ad) const {
    auto it = interstitialLoaded_.find(ad.id);
    return it != interstitialLoaded_.end() && it->second;
}

void SimulatedAdNetwork::showInterstitial(Interstitial ad) {
    if (!isInterstitialLoaded(ad)) {
        stats_.ignoredShows++;
        return;
    }
    // Cleared at once and not when the advert opens, so a second show in the same frame counts as
    // ignored.
    interstitialLoaded_[ad.id] = false;   // an advert is shown once
    stats_.interstitialShows++;
    show(Target::Interstitial, ad.id);
}

AdListenerId SimulatedAdNetwork::addRewardedVideoListener(RewardedVideoEvents events) {
    // There is one rewarded video for the whole network, so its listeners, loads and shows all use
    // object id 0, which is what callListeners() matches.
    return addListener(Listener{0, Target::RewardedVideo, 0, {}, std::move(events)});
}

void SimulatedAdNetwork::loadRewardedVideo(const AdRequest&, std::string_view) {
    stats_.rewardedVideoLoads++;
    post(makeCommand(CommandType::Load, Target::RewardedVideo, 0, behaviour_.rewardedVideo));
}

bool SimulatedAdNetwork::isRewardedVideoLoaded() const { return rewardedVideoLoaded_; }

void SimulatedAdNetwork::showRewardedVideo() {
    if (!rewardedVideoLoaded_) {
        stats_.ignoredShows++;
        return;
    }
    rewardedVideoLoaded_ = false;
    stats_.rewardedVideoShows++;
    show(Target::RewardedVideo, 0);
}

void SimulatedAdNetwork::show(Target target, std::uint32_t objectId) {
    Command c = makeCommand(CommandType::Show, target, objectId);
    // Ties this show's events to open_ and cancelledShow_, where 0 stands for no advert.
    c.showId = ++shows_;
    // Opened in the next frame, played to its end `showFrames` frames after that.
    open_ = OpenAdvert{target, objectId, c.showId, frame_ + 1 + c.showFrames};
    post(std::move(c));
}

ShownAdvert SimulatedAdNetwork::shownAdvert() const {
    if (open_.showId == 0) return {};
    if (open_.target == Target::Interstitial) return ShownAdvert{ShownAdvertKind::Interstitial, 0};
    // Frames left until the reward: with the reward due in frame 41 it gives 29 in frame 12, and
    // it stays at 0 once that frame has passed.
    return ShownAdvert{ShownAdvertKind::RewardedVideo, static_cast<int>(std::max(open_.rewardDue - frame_, 0LL))};
}

void SimulatedAdNetwork::closeShownAdvert() {
    if (open_.showId == 0) return;
    // Only a close before the due frame costs the reward; in the due frame itself frame_ equals
    // rewardDue and the reward stands.
    if (open_.target == Target::RewardedVideo && frame_ < open_.rewardDue) cancelledShow_ = open_.showId;
    Command c = makeCommand(CommandType::Close, open_.target, open_.objectId);
    c.showId = open_.showId;
    // Cleared now, though the game hears of the close only in the next frame, so a second press in
    // between does nothing.
    open_ = {};
    post(std::move(c));
}

bool SimulatedAdNetwork::hitsClose(Vec2 p) {
    // The button is centred on kCloseCentre and reaches half its size to each side, edges
    // included.
    return std::abs(p.x - kCloseCentre.x) <= kCloseSize.x * 0.5f &&
           std::abs(p.y - kCloseCentre.y) <= kCloseSize.y * 0.5f;
}

// A finger lifted (or a tap) on the close button closes the advert; any other press on it does nothing.
void SimulatedAdNetwork::takePointerEvent(const InputEvent& e) {
    // If one press yields both kinds of event, the first closes the advert and the second finds
    // none open.
    if ((e.kind == InputKind::PointerUp || e.kind == InputKind::Tap) && hitsClose(e.position)) closeShownAdvert();
}

}   // namespace fc
