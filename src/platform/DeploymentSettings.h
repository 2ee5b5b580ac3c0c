// Settings that belong to a deployment of the game rather than to its code: the advert
// identifiers and the address of the maker's store page. The defaults are harmless placeholders;
// a real deployment sets them through the environment:
//
//   FUSECLASH_AD_APP_ID, FUSECLASH_AD_BANNER_ID, FUSECLASH_AD_INTERSTITIAL_ID,
//   FUSECLASH_AD_REWARDED_ID                          production identifiers
//   FUSECLASH_TEST_AD_APP_ID, FUSECLASH_TEST_AD_BANNER_ID, FUSECLASH_TEST_AD_INTERSTITIAL_ID,
//   FUSECLASH_TEST_AD_REWARDED_ID                     test-mode identifiers
//   FUSECLASH_STORE_ADDRESS                           http:// or https:// address
#pragma once
#include <functional>
#include <string>

namespace fc {

class Log;

struct DeploymentSettings {
    // Test mode: what a development build asks the ad network for.
    std::string testAppId = "fuseclash-test-app";
    std::string testBannerId = "test-banner-unit";
    std::string testInterstitialId = "test-interstitial-unit";
    std::string testRewardedVideoId = "test-rewarded-video-unit";
    // Production: placeholders until a deployment provides the real ones.
    std::string appId = "unset-production-app";
    std::string bannerId = "unset-production-banner";
    std::string interstitialId = "unset-production-interstitial";
    std::string rewardedVideoId = "unset-production-rewarded-video";
    std::string storePageAddress = "https://store.example.com/developer/fuse-clash";

    static constexpr std::size_t kMaxIdLength = 200;

    // Reads a variable by name: null when it is not set.
    using Lookup = std::function<const char*(const char*)>;
    // The defaults with every valid variable applied. A bad value is reported in one line of `log`
    // and the default is kept.
    [[nodiscard]] static DeploymentSettings fromLookup(const Lookup& lookup, Log& log);
    [[nodiscard]] static DeploymentSettings fromEnvironment(Log& log);

    [[nodiscard]] static bool isAdIdentifier(std::string_view text);
};

}   // namespace fc
