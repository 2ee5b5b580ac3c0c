// The advertising SDK as the ad manager sees it: a bottom banner, full-screen interstitials and
// the one shared rewarded video, each with load, show and events. Events may be raised on any
// thread inside the SDK; they reach the listeners only through deliverPendingEvents(), which
// the engine calls on the main thread at the start of every frame.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace fc {

enum class AdOrientation { Portrait, Landscape };
enum class AdPosition { Bottom };

struct AdSize {
    int width = 0;    // pixels
    int height = 0;   // pixels
};

// What a load asks for. A test device marks the request as coming from a development device.
struct AdRequest {
    std::string testDevice;   // empty: a plain request
};

struct AdReward {
    std::string type;
    double amount = 0.0;
};

// Handles to the SDK's adverts; a zero id is no advert.
struct BannerView {
    std::uint32_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const BannerView&) const = default;
};
struct Interstitial {
    std::uint32_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const Interstitial&) const = default;
};

// Any handler may be left empty.
struct AdEvents {   // banner views and interstitials
    std::function<void()> loaded;
    std::function<void(const std::string& message)> failedToLoad;
    std::function<void()> opened;
    std::function<void()> closed;
    std::function<void()> leftApplication;
};
struct RewardedVideoEvents {
    std::function<void()> loaded;
    std::function<void(const std::string& message)> failedToLoad;
    std::function<void()> opened;
    std::function<void()> started;
    std::function<void(const AdReward& reward)> rewarded;
    std::function<void()> closed;
    std::function<void()> leftApplication;
};

// Returned by the add*Listener calls, so a component that goes away can stop listening.
using AdListenerId = std::uint32_t;

class AdSdk {
public:
    virtual ~AdSdk() = default;

    virtual void initialize(std::function<void()> onComplete) = 0;

    // banner views
    [[nodiscard]] virtual AdSize adaptiveBannerSize(int screenWidth, AdOrientation orientation) const = 0;
    virtual BannerView createBannerView(std::string_view adUnitId, AdSize size, AdPosition position) = 0;
    virtual void destroyBannerView(BannerView view) = 0;   // its listeners and pending events go too
    virtual AdListenerId addBannerListener(BannerView view, AdEvents events) = 0;
    virtual void loadBanner(BannerView view, const AdRequest& request) = 0;   // shown as soon as loaded
    [[nodiscard]] virtual float bannerHeightInPixels(BannerView view) const = 0;
    [[nodiscard]] virtual float bannerWidthInPixels(BannerView view) const = 0;

    // interstitials
    virtual Interstitial createInterstitial(std::string_view adUnitId) = 0;
    virtual AdListenerId addInterstitialListener(Interstitial ad, AdEvents events) = 0;
    virtual void loadInterstitial(Interstitial ad, const AdRequest& request) = 0;
    [[nodiscard]] virtual bool isInterstitialLoaded(Interstitial ad) const = 0;
    virtual void showInterstitial(Interstitial ad) = 0;   // not loaded: nothing happens

    // the rewarded video, one for the whole application
    virtual AdListenerId addRewardedVideoListener(RewardedVideoEvents events) = 0;
    virtual void loadRewardedVideo(const AdRequest& request, std::string_view adUnitId) = 0;
    [[nodiscard]] virtual bool isRewardedVideoLoaded() const = 0;
    virtual void showRewardedVideo() = 0;   // not loaded: nothing happens

    virtual void removeListener(AdListenerId id) = 0;

    // Main thread, start of the frame: runs the handlers of every event that has arrived.
    virtual void deliverPendingEvents() = 0;
};

}   // namespace fc
