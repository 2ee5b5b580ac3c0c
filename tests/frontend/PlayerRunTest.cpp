// A run played in the window is saved as an input log that the headless runner replays to the
// same summary line: presses, closed adverts and the save record as it was included.
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "app/SaveManager.h"
#include "content/BattleStart.h"
#include "frontend/runner/AutoplayRunner.h"
#include "frontend/runner/Autoplayer.h"
#include "frontend/runner/HeadlessRunner.h"
#include "frontend/runner/PlayerRun.h"

namespace {
class PlayerRun : public ::testing::Test {};

// What a person does in the window besides the autoplayer's taps: now and then a held press on
// a spot nothing takes and the back key (its pause ended by the menu's Resume), and reading a
// full-screen advert a moment before its close button.
struct Person {
    bool holds = false;
    bool backKey = false;
};

// Plays a game as the window does (adverts wait for the player to close them), a person's
// presses standing in as the autoplayer's, until its first game is over; returns the lines the
// run told and the saved log.
std::pair<std::string, std::string> playInTheWindow(const frontend::Options& o, Person extra = {}) {
    auto world =
        frontend::makeGameWorld(o.seed, o.shuffleUpdates, frontend::adNetworkModeOf(o), true, frontend::servicesOf(o));
    if (!o.battle.empty()) content::requestBattle(*world, o.battle);
    frontend::PlayerRun run(o, *world);
    frontend::Autoplayer person(o.seed);
    person.playScreens(o.battle.empty());   // without a battle, from start-up through the screens
    std::uint64_t resumeAt = 0;
    for (int f = 0; f < 30 * 900 && !run.gameOver(); ++f) {
        fc::SimulatedAdNetwork* ads = frontend::builtInAdNetwork(*world);
        const fc::GameObject* menu = world->find("PauseMenu");
        const fc::Vec2 nowhere{1000, 420}, resume{640, 485};
        if (ads && ads->shownAdvert().kind != fc::ShownAdvertKind::None) {
            if (f % 40 == 0) run.closeAdvert();   // the player reads it a moment, then closes it
        } else if (menu && menu->activeInHierarchy()) {
            if (world->frameCount() >= resumeAt) run.press({fc::InputKind::Tap, resume});
        } else if (extra.holds && f % 700 == 350) {
            run.press({fc::InputKind::PointerDown, nowhere});
        } else if (extra.holds && f % 700 == 362) {
            run.press({fc::InputKind::PointerUp, nowhere});
        } else if (extra.backKey && f % 1100 == 600) {
            run.press({fc::InputKind::BackKey, {}});
            resumeAt = world->frameCount() + 45;
        } else if (auto e = person.decide(*world)) {
            run.press(*e);
        }
        world->frame(frontend::gameFrameTime(*world, true));
        (void)run.afterFrame();
    }
    return {run.gameOver() ? run.told() : "no end", run.logText()};
}
}   // namespace

// A game begun on the screens is told with the enemies of the mission chosen there, both of them
// when it has two (the line named only the first).
TEST_F(PlayerRun, AGameFromStartUpIsToldWithTheMissionsEnemies) {
    frontend::Options o;
    o.log = fc::Log::quiet();
    o.seed = 6;   // the person chooses the mission of Hell Cinder and Silver Thane
    const std::string played = playInTheWindow(o).first;
    EXPECT_NE(played.find("team: "), std::string::npos) << played;
    EXPECT_NE(played.find("\ngame 1: win vs Hell Cinder+Silver Thane in "), std::string::npos) << played;
    EXPECT_EQ(o.log->contentFaultCount(), 0);
}

// A whole game played by hand in the window, from start-up through the screens to its battle's
// end, replays headless to the same lines: the team, the fusions and unlocks, the result and its
// presses. The adverts the player closed are waited for in the replay as in the window (closed by
// themselves, the game ran on behind them and every press after landed elsewhere; each close
// read as one more press), and the held presses and back key go in as they came.
TEST_F(PlayerRun, WholeGamePlayedInTheWindowReplaysHeadlessToTheSameLines) {
    struct Row {
        const char* name;
        std::uint64_t seed;
        const char* ads;
        Person person;
    } rows[] = {
        {"every advert filled and closed, holds and the back key", 3, "fill", {true, true}},
        {"the seeded mix of adverts, holds", 11, "", {true, false}},
        {"rewarded videos that take eight seconds to load", 8, "slow", {false, true}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        frontend::Options o;
        o.log = fc::Log::quiet();
        o.seed = row.seed;
        o.ads = row.ads;
        const auto [played, logText] = playInTheWindow(o, row.person);
        ASSERT_NE(played, "no end");
        ASSERT_EQ(played.find("stall"), std::string::npos) << played;
        if (*row.ads) {
            EXPECT_NE(logText.find(" close\n"), std::string::npos) << "the player closed an advert";
        }
        if (row.person.backKey) {
            EXPECT_NE(logText.find(" back\n"), std::string::npos);
        }

        std::string error;
        auto log = frontend::InputLog::parse(logText, "w.log", 1280, 720, error);
        ASSERT_TRUE(log) << error;
        frontend::Options replay;
        replay.autoplay = true;
        replay.log = o.log;
        ASSERT_TRUE(frontend::takeGameFromLog(replay, *log->recordedIn(), "w.log", error)) << error;
        std::string lines;
        EXPECT_EQ(frontend::playLoop(replay, &*log, nullptr, [&](const std::string& l) { lines += l + "\n"; }), 0);
        EXPECT_EQ(lines, played);
        EXPECT_EQ(o.log->contentFaultCount(), 0);
    }
}

TEST_F(PlayerRun, SavedRunReplaysHeadlessToTheSameSummary) {
    struct Row {
        const char* name;
        std::vector<int> battle;
        std::uint64_t seed;
        const char* ads;
        std::optional<int> saved;   // the player's save record at start-up
    } rows[] = {
        {"a first run, every advert filled and closed by the player", {4, 5, 6, 7}, 9, "fill", std::nullopt},
        {"a later run with unlocks", {1, 2, 3}, 5, "", 1 + 8 + 16},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        frontend::Options o;
        o.log = fc::Log::quiet();
        o.battle = row.battle;
        o.seed = row.seed;
        o.ads = row.ads;
        if (row.saved) o.saveStore = frontend::storeWithUnlocks(*row.saved);
        const auto [played, logText] = playInTheWindow(o);
        ASSERT_EQ(played.rfind("game 1: ", 0), 0u) << played;
        ASSERT_EQ(played.find("stall"), std::string::npos) << played;
        if (*row.ads) {
            EXPECT_NE(logText.find(" close\n"), std::string::npos) << "the player closed an advert";
        }

        std::string error;
        auto log = frontend::InputLog::parse(logText, "w.log", 1280, 720, error);
        ASSERT_TRUE(log) << error;
        ASSERT_TRUE(log->recordedIn());
        EXPECT_EQ(log->recordedIn()->source, "window");
        EXPECT_EQ(log->recordedIn()->savedUnlocks, row.saved);
        frontend::Options replay;
        replay.autoplay = true;
        replay.log = o.log;   // the window's run and its replay answer for their faults together
        ASSERT_TRUE(frontend::takeGameFromLog(replay, *log->recordedIn(), "w.log", error)) << error;
        const frontend::GameSummary s = frontend::playGame(1, replay.seed, replay, &*log, nullptr);
        EXPECT_EQ((s.card.empty() ? s.line() : s.line() + "\n" + s.card) + "\n", played);
        EXPECT_EQ(o.log->contentFaultCount(), 0);
    }
}

// The window's replay of a log written by hand (no header line: the flags name the game) presses
// its events in their frames: here the pause button (positions in screen pixels from the bottom
// left), then Resume.
TEST_F(PlayerRun, AHandWrittenLogPressesItsEventsInTheirFrames) {
    std::string error;
    const auto log =
        frontend::InputLog::parse("game 1\n420 tap 640.0 692.0\n450 tap 640.0 485.0\n", "hand.log", 1280, 720, error);
    ASSERT_TRUE(log) << error;
    ASSERT_FALSE(log->recordedIn());
    frontend::Options o;
    o.log = fc::Log::quiet();
    o.battle = {1, 2, 3};
    auto world = frontend::makeGameWorld(o.seed, false, frontend::adNetworkModeOf(o), false, frontend::servicesOf(o));
    content::requestBattle(*world, o.battle);
    frontend::PlayerRun run(o, *world);
    const fc::GameObject* menu = world->find("PauseMenu");
    ASSERT_NE(menu, nullptr);
    std::size_t done = 0;
    const auto playTo = [&](std::uint64_t frame) {
        while (world->frameCount() < frame) {
            done = run.pressReplayed(log->game(1), done);
            world->frame(frontend::kFrameTime);
        }
    };
    playTo(419);
    EXPECT_FALSE(menu->activeSelf());
    playTo(420);
    EXPECT_TRUE(menu->activeSelf()) << "the pause button took the logged tap";
    playTo(450);
    EXPECT_FALSE(menu->activeSelf()) << "Resume took the second";
    EXPECT_EQ(done, 2u);
    EXPECT_EQ(o.log->contentFaultCount(), 0);
}
