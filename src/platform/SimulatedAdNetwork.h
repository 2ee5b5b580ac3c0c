// An ad network that lives inside the game: loads fill or fail by its own seeded dice, shown
// adverts open and close, a watched rewarded video pays out. Its answers are worked out on a
// worker thread (at once on the one thread of the browser build) and queued; the game sees them
// only when deliverPendingEvents() runs them on the main thread. Delays count frames (calls of
// deliverPendingEvents), never wall-clock time, so a seeded run plays out the same way every time.
#pragma once
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <random>
#include <thread>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/AdSdk.h"
#include "platform/Math.h"
#include "platform/ScreenCover.h"

namespace fc {

struct AdFill {
    double fillRate = 1.0;       // 0..1: chance that a load finds an advert
    bool forceFailure = false;   // every load fails, as with no network
};

struct AdNetworkBehaviour {
    AdFill banner;
    AdFill interstitial;
    AdFill rewardedVideo;
    int loadDelayFrames = 0;           // extra frames before a load answers; 0: the next frame
    int showFrames = 0;                // frames a shown advert stays open before it closes
    bool closeRewardedEarly = false;   // the player closes rewarded videos before the end: no reward
    // A shown advert stays up until the player closes it (closeShownAdvert); a rewarded video
    // pays out once it has played `showFrames` frames, and closed before that it pays nothing.
    bool closedByPlayer = false;
    bool doubleReward = false;   // a faulty network: one watched video reports its reward twice
    AdReward reward{"coins", 10.0};
};

// The full-screen advert that is up now, for the window to draw and the player to close.
enum class ShownAdvertKind : std::uint8_t { None, Interstitial, RewardedVideo };
struct ShownAdvert {
    ShownAdvertKind kind = ShownAdvertKind::None;
    int framesLeft = 0;   // rewarded video: frames until it has played to the end; 0 once it has
};

// What the game asked of the network, for tests and the window's banner drawing.
struct AdNetworkStats {
    int initializeCalls = 0;
    int bannerViewsCreated = 0;
    int bannerViewsDestroyed = 0;
    int bannerLoads = 0;
    std::string lastBannerTestDevice;   // of the latest banner load; empty for a plain request
    int interstitialsCreated = 0;
    int interstitialLoads = 0;
    int interstitialShows = 0;   // shows of a loaded interstitial
    int rewardedVideoLoads = 0;
    int rewardedVideoShows = 0;   // shows of a loaded video
    int ignoredShows = 0;         // show requests with nothing loaded
};

// A full-screen advert of this network is drawn inside the game's own picture (by the runner that
// shows it), so it is a screen cover: while one is up it takes every press; a release (or a tap) on
// its close button, or the back key, closes it.
class SimulatedAdNetwork final : public AdSdk, public ScreenCover {
public:
    // The full-screen advert's close button, in reference-screen pixels (centre and size), at the
    // top right corner where the networks put it.
    static constexpr Vec2 kCloseCentre{1200, 650};
    static constexpr Vec2 kCloseSize{96, 96};
    [[nodiscard]] static bool hitsClose(Vec2 point);

    explicit SimulatedAdNetwork(AdNetworkBehaviour behaviour = {}, std::uint64_t seed = 1);
    ~SimulatedAdNetwork() override;   // stops and joins the worker; undelivered events are dropped
    SimulatedAdNetwork(const SimulatedAdNetwork&) = delete;
    SimulatedAdNetwork& operator=(const SimulatedAdNetwork&) = delete;

    // Applies to requests made from now on.
    void setBehaviour(const AdNetworkBehaviour& behaviour) { behaviour_ = behaviour; }
    [[nodiscard]] const AdNetworkBehaviour& behaviour() const { return behaviour_; }
    [[nodiscard]] const AdNetworkStats& stats() const { return stats_; }
    [[nodiscard]] bool isBannerVisible(BannerView view) const;   // loaded and not destroyed
    [[nodiscard]] int bannerViewCount() const { return static_cast<int>(banners_.size()); }
    // The player taps the banner: opened and left application, then closed on return.
    void tapBanner(BannerView view);
    [[nodiscard]] ShownAdvert shownAdvert() const;
    // The player closes the full-screen advert: it closes in the next frame; a rewarded video
    // closed before its end pays nothing. Nothing up: nothing happens.
    void closeShownAdvert();
    // Waits until the worker has answered every request made so far (deliverPendingEvents does
    // this itself); events are still held back until they are delivered.
    void waitUntilIdle();

    void initialize(std::function<void()> onComplete) override;
    [[nodiscard]] AdSize adaptiveBannerSize(int screenWidth, AdOrientation orientation) const override;
    BannerView createBannerView(std::string_view adUnitId, AdSize size, AdPosition position) override;
    void destroyBannerView(BannerView view) override;
    AdListenerId addBannerListener(BannerView view, AdEvents events) override;
    void loadBanner(BannerView view, const AdRequest& request) override;
    [[nodiscard]] float bannerHeightInPixels(BannerView view) const override;
    [[nodiscard]] float bannerWidthInPixels(BannerView view) const override;
    Interstitial createInterstitial(std::string_view adUnitId) override;
    AdListenerId addInterstitialListener(Interstitial ad, AdEvents events) override;
    void loadInterstitial(Interstitial ad, const AdRequest& request) override;
    [[nodiscard]] bool isInterstitialLoaded(Interstitial ad) const override;
    void showInterstitial(Interstitial ad) override;
    AdListenerId addRewardedVideoListener(RewardedVideoEvents events) override;
    void loadRewardedVideo(const AdRequest& request, std::string_view adUnitId) override;
    [[nodiscard]] bool isRewardedVideoLoaded() const override;
    void showRewardedVideo() override;
    void removeListener(AdListenerId id) override;
    void deliverPendingEvents() override;

    [[nodiscard]] bool isCoveringScreen() const override { return open_.showId != 0; }
    void takePointerEvent(const InputEvent& event) override;
    void takeBackKey() override { closeShownAdvert(); }

private:
    enum class Target : std::uint8_t { Sdk, Banner, Interstitial, RewardedVideo };
    enum class EventType : std::uint8_t {
        InitializeDone,
        Loaded,
        FailedToLoad,
        Opened,
        Started,
        Rewarded,
        Closed,
        LeftApplication
    };
    enum class CommandType : std::uint8_t { Initialize, Load, Show, Tap, Close };

    // A request, as handed to the worker: everything it needs is copied in.
    struct Command {
        CommandType type{};
        Target target{};
        std::uint32_t objectId = 0;
        long long frame = 0;   // frames delivered when the request was made
        AdFill fill;
        int loadDelayFrames = 0;
        int showFrames = 0;
        bool closeEarly = false;
        bool closedByPlayer = false;
        bool doubleReward = false;
        std::uint64_t showId = 0;   // shows and closes: which showing
        AdReward reward;
    };
    struct Event {
        Target target{};
        std::uint32_t objectId = 0;
        EventType type{};
        std::string message;
        AdReward reward;
        std::uint64_t showId = 0;
    };
    // The full-screen advert up now (main thread).
    struct OpenAdvert {
        Target target{};
        std::uint32_t objectId = 0;
        std::uint64_t showId = 0;   // 0: nothing up
        long long rewardDue = 0;    // the frame in which a rewarded video has played to its end
    };
    using EventKey = std::tuple<long long, std::uint64_t, int>;   // due frame, request, order
    struct Banner {
        AdSize size;
        bool loaded = false;
    };
    struct Listener {
        AdListenerId id = 0;
        Target target{};
        std::uint32_t objectId = 0;
        AdEvents ad;
        RewardedVideoEvents video;
    };

    // A request with the current behaviour copied in.
    [[nodiscard]] Command makeCommand(CommandType type, Target target, std::uint32_t objectId, AdFill fill = {}) const;
    void show(Target target, std::uint32_t objectId);
    void post(Command command);
    void workerLoop();
    void answer(std::uint64_t seq, const Command& command);   // worker thread
    void deliver(const Event& event);
    void callListeners(const Event& event);
    AdListenerId addListener(Listener listener);

    AdNetworkBehaviour behaviour_;
    AdNetworkStats stats_;
    long long frame_ = 0;

    // main thread only
    std::uint32_t nextObjectId_ = 1;
    AdListenerId nextListenerId_ = 1;
    std::unordered_map<std::uint32_t, Banner> banners_;
    std::unordered_map<std::uint32_t, bool> interstitialLoaded_;
    bool rewardedVideoLoaded_ = false;
    OpenAdvert open_;
    std::uint64_t shows_ = 0;           // showings so far
    std::uint64_t cancelledShow_ = 0;   // a video closed before its end: its reward is dropped
    std::unordered_map<std::uint32_t, std::function<void()>> initCallbacks_;
    std::vector<Listener> listeners_;

    // shared with the worker, under mutex_
    std::mutex mutex_;
    std::condition_variable workAvailable_;
    std::condition_variable workDone_;
    std::vector<std::pair<std::uint64_t, Command>> inbox_;
    std::map<EventKey, Event> outbox_;
    std::uint64_t posted_ = 0;
    std::uint64_t answered_ = 0;
    bool stopping_ = false;

    std::mt19937_64 dice_;   // worker thread only
    std::thread worker_;
};

}   // namespace fc
