/*
 * Builds deployment settings from named variables through a lookup function instead of the real
 * environment. A good value replaces its default and a missing one leaves it, while a bad one
 * leaves it and writes one log line naming the variable. The expected defaults come from a
 * default-constructed DeploymentSettings, so the tests hold when those values change.
 */
#include "platform/DeploymentSettings.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/Log.h"

namespace fc {
namespace {
// The returned function keeps a reference to the map and hands out pointers into its strings, so
// the map must outlive both and stay unchanged. A missing name gives null, as getenv does, which
// keeps it distinct from a variable set to an empty text.
DeploymentSettings::Lookup lookupIn(const std::map<std::string, std::string>& vars) {
    return [&vars](const char* name) -> const char* {
        auto it = vars.find(name);
        return it == vars.end() ? nullptr : it->second.c_str();
    };
}
}   // namespace

TEST(DeploymentSettings, VariablesOverrideTheDefaults) {
    const std::map<std::string, std::string> vars = {
        {"FUSECLASH_AD_APP_ID", "ca-app-pub-123~456"},
        {"FUSECLASH_AD_BANNER_ID", "ca-app-pub-123/789"},
        {"FUSECLASH_TEST_AD_REWARDED_ID", "test.rewarded_2"},
        {"FUSECLASH_STORE_ADDRESS", "https://example.org/dev?id=7"},
    };
    Log log;
    DeploymentSettings s = DeploymentSettings::fromLookup(lookupIn(vars), log);
    const DeploymentSettings defaults;
    EXPECT_EQ(s.appId, "ca-app-pub-123~456");
    EXPECT_EQ(s.bannerId, "ca-app-pub-123/789");
    EXPECT_EQ(s.testRewardedVideoId, "test.rewarded_2");
    EXPECT_EQ(s.storePageAddress, "https://example.org/dev?id=7");
    // These two variables are not in the map, so their fields must still equal the defaults.
    EXPECT_EQ(s.interstitialId, defaults.interstitialId);
    EXPECT_EQ(s.testBannerId, defaults.testBannerId);
}

TEST(DeploymentSettings, BadValuesAreReportedAndTheDefaultKept) {
    struct Row {
        const char* variable;
        const char* value;
    };
    // An empty value counts as bad, not as missing, so it is reported too. The store address also
    // has to pass a check of its scheme, which is why the last two rows fail.
    const Row rows[] = {
        {"FUSECLASH_AD_APP_ID", ""},
        {"FUSECLASH_AD_BANNER_ID", "id; rm -rf ~"},
        {"FUSECLASH_AD_INTERSTITIAL_ID", "line\nbreak"},
        {"FUSECLASH_STORE_ADDRESS", "file:///etc/passwd"},
        {"FUSECLASH_STORE_ADDRESS", "market://details?id=x"},
    };
    const DeploymentSettings defaults;
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.variable) + "=" + row.value);
        // Only one variable is set per row, so exactly one log line is expected and it must come
        // from that variable.
        const std::map<std::string, std::string> vars = {{row.variable, row.value}};
        Log log;
        DeploymentSettings s = DeploymentSettings::fromLookup(lookupIn(vars), log);
        EXPECT_EQ(s.appId, defaults.appId);
        EXPECT_EQ(s.bannerId, defaults.bannerId);
        EXPECT_EQ(s.interstitialId, defaults.interstitialId);
        EXPECT_EQ(s.storePageAddress, defaults.storePageAddress);
        ASSERT_EQ(log.lines().size(), 1u);
        const std::string& line = log.lines()[0];
        EXPECT_EQ(line.rfind(std::string(row.variable) + ": '", 0), 0u) << line;
        EXPECT_NE(line.find("using the default"), std::string::npos) << line;
        // The interstitial row carries a line break in its value, which must not split the report
        // in two.
        EXPECT_EQ(line.find('\n'), std::string::npos);
    }
}

}   // namespace fc
