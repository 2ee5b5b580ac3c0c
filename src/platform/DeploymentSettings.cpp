/*
 * Builds a settings object by starting from the defaults and overlaying the variables that a
 * lookup function supplies. Identifiers go through one length and character check, the store
 * address through AppControl's web address check. A rejected value costs one log line while its
 * default stays. The process environment is just one choice of lookup, so another source takes the
 * same path.
 */
#include "platform/DeploymentSettings.h"

#include <cstdlib>

#include "platform/AppControl.h"
#include "platform/Log.h"

namespace fc {
namespace {

// Shows a rejected value on one line.
std::string printable(std::string_view text) {
    constexpr std::size_t kShown = 80;
    std::string out;
    // A newline in the value becomes '?', so it cannot start a second log line. A 100-byte value
    // shows 80 bytes and then "...".
    for (char c : text.substr(0, kShown)) out += (static_cast<unsigned char>(c) < 0x20) ? '?' : c;
    return text.size() > kShown ? out + "..." : out;
}

// `target` comes in holding the default, which is why the message can print it as the value kept.
// An unset variable passes silently, but one set to an empty string fails the check and is logged.
void applyId(const DeploymentSettings::Lookup& lookup, Log& log, const char* name, std::string& target) {
    const char* value = lookup(name);
    if (!value) return;
    if (DeploymentSettings::isAdIdentifier(value)) {
        target = value;
        return;
    }
    log.write(std::string(name) + ": '" + printable(value) + "' is not an ad identifier (expected 1 to " +
              std::to_string(DeploymentSettings::kMaxIdLength) +
              " letters, digits or . _ ~ : / -); using the default " + target);
}

}   // namespace

bool DeploymentSettings::isAdIdentifier(std::string_view text) {
    if (text.empty() || text.size() > kMaxIdLength) return false;
    for (char c : text) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
                  c == '~' || c == ':' || c == '/' || c == '-';
        if (!ok) return false;
    }
    return true;
}

DeploymentSettings DeploymentSettings::fromLookup(const Lookup& lookup, Log& log) {
    DeploymentSettings s;
    applyId(lookup, log, "FUSECLASH_AD_APP_ID", s.appId);
    applyId(lookup, log, "FUSECLASH_AD_BANNER_ID", s.bannerId);
    applyId(lookup, log, "FUSECLASH_AD_INTERSTITIAL_ID", s.interstitialId);
    applyId(lookup, log, "FUSECLASH_AD_REWARDED_ID", s.rewardedVideoId);
    applyId(lookup, log, "FUSECLASH_TEST_AD_APP_ID", s.testAppId);
    applyId(lookup, log, "FUSECLASH_TEST_AD_BANNER_ID", s.testBannerId);
    applyId(lookup, log, "FUSECLASH_TEST_AD_INTERSTITIAL_ID", s.testInterstitialId);
    applyId(lookup, log, "FUSECLASH_TEST_AD_REWARDED_ID", s.testRewardedVideoId);
    if (const char* address = lookup("FUSECLASH_STORE_ADDRESS")) {
        if (AppControl::isWebAddress(address)) s.storePageAddress = address;
        else
            log.write("FUSECLASH_STORE_ADDRESS: '" + printable(address) +
                      "' is not an http or https address; using the default " + s.storePageAddress);
    }
    return s;
}

DeploymentSettings DeploymentSettings::fromEnvironment(Log& log) {
    return fromLookup([](const char* name) -> const char* { return std::getenv(name); }, log);
}

}   // namespace fc
