#include "platform/AppControl.h"

#include <gtest/gtest.h>

#include "platform/Log.h"

namespace fc {

TEST(AppControl, QuitSetsTheFlagUntilReset) {
    Log log;
    AppControl app(log);
    EXPECT_FALSE(app.quitRequested());
    app.quit();
    app.quit();
    EXPECT_TRUE(app.quitRequested());
    app.resetQuit();
    EXPECT_FALSE(app.quitRequested());
}

TEST(AppControl, WebAddressesAreOpenedAsOneArgument) {
    Log log;
    AppControl app(log);
    std::vector<std::vector<std::string>> launched;
    app.setOpener([&](const std::vector<std::string>& args) {
        launched.push_back(args);
        return true;
    });
    // Shell characters such as $(reboot), & and ; are legal in an address, so they must reach the
    // program unchanged inside one argument. The third row shows that the scheme is matched
    // without regard to case and that the recorded text keeps its capitals.
    const char* accepted[] = {
        "https://store.example.com/developer?id=Fuse+Clash&x=$(reboot)",
        "http://example.com",
        "HTTPS://EXAMPLE.COM/Page;a=b",
    };
    for (const char* address : accepted) {
        SCOPED_TRACE(address);
        EXPECT_TRUE(app.openAddress(address));
        EXPECT_EQ(app.lastOpenedAddress(), address);
        ASSERT_FALSE(launched.empty());
        EXPECT_EQ(launched.back(), (std::vector<std::string>{"xdg-open", address}));
    }
    EXPECT_EQ(launched.size(), 3u);
    EXPECT_TRUE(log.lines().empty());
}

TEST(AppControl, OtherAddressesAreRefusedWithALogLine) {
    Log log;
    AppControl app(log);
    int launches = 0;
    app.setOpener([&](const std::vector<std::string>&) { return ++launches > 0; });
    // One accepted address gives the later checks a known state: a refusal must leave this address
    // as the last opened one and the launch count at 1.
    ASSERT_TRUE(app.openAddress("https://example.com/kept"));
    struct Row {
        const char* name;
        std::string address;
    };
    // The last row is 20 characters over the limit, since the prefix alone has 20. The option row
    // would be read as a switch by the started program if it got through.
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
        log.clearLines();
        EXPECT_FALSE(app.openAddress(row.address));
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].rfind("open address refused: '", 0), 0u) << log.lines()[0];
        // The newline row puts a line break into the quoted address; the log must still hold it as
        // a single line.
        EXPECT_EQ(log.lines()[0].find('\n'), std::string::npos);
        EXPECT_EQ(app.lastOpenedAddress(), "https://example.com/kept");
    }
    EXPECT_EQ(launches, 1);
}

TEST(AppControl, WithoutAnOpenerTheAddressIsOnlyRecorded) {
    Log log;
    AppControl app(log);
    // With no opener set there is nothing that can fail, so the call succeeds.
    EXPECT_TRUE(app.openAddress("https://example.com/page"));
    EXPECT_EQ(app.lastOpenedAddress(), "https://example.com/page");
}

TEST(AppControl, OpenerFailureIsReported) {
    Log log;
    AppControl app(log);
    app.setOpener([](const std::vector<std::string>&) { return false; });
    EXPECT_FALSE(app.openAddress("https://example.com/page"));
    EXPECT_TRUE(log.hasLine("open address: could not start xdg-open for https://example.com/page"));
}

TEST(AppControl, LaunchProgramStartsWithoutAShell) {
    // The second argument is handed over as plain text. A program that cannot be found and an
    // empty argument list both have to come back as false.
    EXPECT_TRUE(AppControl::launchProgram({"true", "$(false)"}));
    EXPECT_FALSE(AppControl::launchProgram({"/nonexistent/fuseclash-no-such-program"}));
    EXPECT_FALSE(AppControl::launchProgram({}));
}

}   // namespace fc
