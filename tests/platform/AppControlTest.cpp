#include "platform/AppControl.h"

#include <gtest/gtest.h>

#include "platform/Log.h"

namespace fc {
namespace {
struct Fresh {
    Fresh() {
        AppControl::reset();
        Log::clearCaptured();
        Log::startCapture();
    }
    ~Fresh() {
        AppControl::reset();
        Log::stopCapture();
        Log::clearCaptured();
    }
};
}  // namespace

TEST(AppControl, QuitSetsTheFlagUntilReset) {
    Fresh fresh;
    EXPECT_FALSE(AppControl::quitRequested());
    AppControl::quit();
    AppControl::quit();
    EXPECT_TRUE(AppControl::quitRequested());
    AppControl::resetQuit();
    EXPECT_FALSE(AppControl::quitRequested());
}

TEST(AppControl, WebAddressesAreOpenedAsOneArgument) {
    Fresh fresh;
    std::vector<std::vector<std::string>> launched;
    AppControl::setOpener([&](const std::vector<std::string>& args) {
        launched.push_back(args);
        return true;
    });
    const char* accepted[] = {
        "https://store.example.com/developer?id=Fuse+Clash&x=$(reboot)",
        "http://example.com",
        "HTTPS://EXAMPLE.COM/Page;a=b",
    };
    for (const char* address : accepted) {
        SCOPED_TRACE(address);
        EXPECT_TRUE(AppControl::openAddress(address));
        EXPECT_EQ(AppControl::lastOpenedAddress(), address);
        ASSERT_FALSE(launched.empty());
        EXPECT_EQ(launched.back(), (std::vector<std::string>{"xdg-open", address}));
    }
    EXPECT_EQ(launched.size(), 3u);
    EXPECT_TRUE(Log::captured().empty());
}

TEST(AppControl, OtherAddressesAreRefusedWithALogLine) {
    Fresh fresh;
    int launches = 0;
    AppControl::setOpener([&](const std::vector<std::string>&) { return ++launches > 0; });
    ASSERT_TRUE(AppControl::openAddress("https://example.com/kept"));
    struct Row {
        const char* name;
        std::string address;
    };
    const Row rows[] = {
        {"empty", ""},
        {"file", "file:///etc/passwd"},
        {"javascript", "javascript:alert(1)"},
        {"store scheme", "market://details?id=x"},
        {"no scheme", "example.com"},
        {"option lookalike", "--help https://example.com"},
        {"no host", "https://"},
        {"path without host", "https:///etc/passwd"},
        {"space", "https://example.com/a b"},
        {"newline", "https://example.com/\nrm -rf"},
        {"non-ascii", "https://ex\xc3\xa4mple.com"},
        {"too long", "https://example.com/" + std::string(AppControl::kMaxAddressLength, 'a')},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Log::clearCaptured();
        EXPECT_FALSE(AppControl::openAddress(row.address));
        ASSERT_EQ(Log::captured().size(), 1u);
        EXPECT_EQ(Log::captured()[0].rfind("open address refused: '", 0), 0u) << Log::captured()[0];
        EXPECT_EQ(Log::captured()[0].find('\n'), std::string::npos);
        EXPECT_EQ(AppControl::lastOpenedAddress(), "https://example.com/kept");
    }
    EXPECT_EQ(launches, 1);
}

TEST(AppControl, WithoutAnOpenerTheAddressIsOnlyRecorded) {
    Fresh fresh;
    EXPECT_TRUE(AppControl::openAddress("https://example.com/page"));
    EXPECT_EQ(AppControl::lastOpenedAddress(), "https://example.com/page");
}

TEST(AppControl, OpenerFailureIsReported) {
    Fresh fresh;
    AppControl::setOpener([](const std::vector<std::string>&) { return false; });
    EXPECT_FALSE(AppControl::openAddress("https://example.com/page"));
    EXPECT_TRUE(Log::hasLine("open address: could not start xdg-open for https://example.com/page"));
}

TEST(AppControl, LaunchProgramStartsWithoutAShell) {
    EXPECT_TRUE(AppControl::launchProgram({"true", "$(false)"}));
    EXPECT_FALSE(AppControl::launchProgram({"/nonexistent/fuseclash-no-such-program"}));
    EXPECT_FALSE(AppControl::launchProgram({}));
}

}  // namespace fc
