// The autoplay runner through the real authored scene: a battle plays to its end the same way
// every time, a recorded run replays to the same result, a game that never hands the turn back
// is reported as a stall, and shuffled two-enemy battles all end.
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "app/SaveManager.h"
#include "frontend/runner/AutoplayRunner.h"
#include "frontend/runner/HeadlessRunner.h"
#include "platform/Log.h"
#include "platform/MemoryStore.h"

namespace {

// The run's log keeps nothing and counts the content faults of every world the run makes.
frontend::Options battle(std::vector<int> picks, bool shuffled) {
    frontend::Options o;
    o.log = fc::Log::quiet();
    o.autoplay = true;
    o.battle = std::move(picks);
    o.shuffleUpdates = shuffled;
    return o;
}

class AutoplayRunner : public ::testing::Test {};

}   // namespace

TEST_F(AutoplayRunner, SameSeedPlaysTheSameBattleWithAndWithoutShuffle) {
    for (bool shuffled : {false, true}) {
        SCOPED_TRACE(shuffled ? "shuffled" : "creation order");
        const auto o = battle({1, 2, 3}, shuffled);
        frontend::InputLog first, second;
        const auto a = frontend::playGame(1, 11, o, nullptr, &first);
        const auto b = frontend::playGame(1, 11, o, nullptr, &second);
        EXPECT_NE(a.end, frontend::GameEnd::Stall) << a.line();
        EXPECT_EQ(a.line(), b.line());
        EXPECT_EQ(first.toText("x"), second.toText("x"));
        EXPECT_GT(a.presses, 10);
        EXPECT_EQ(o.log->contentFaultCount(), 0);
    }
}

TEST_F(AutoplayRunner, ReplayOfARecordedRunEndsTheSame) {
    const auto o = battle({2, 5, 9}, true);
    frontend::InputLog recorded;
    const auto played = frontend::playGame(1, 5, o, nullptr, &recorded);
    // Through text, as a file would carry it.
    std::string error;
    auto log = frontend::InputLog::parse(recorded.toText("test"), "rec.txt", 1280, 720, error);
    ASSERT_TRUE(log) << error;
    const auto replayed = frontend::playGame(1, 5, o, &*log, nullptr);
    EXPECT_EQ(played.line(), replayed.line());
}

TEST_F(AutoplayRunner, GameThatNeverHandsTheTurnBackIsAStall) {
    // Nobody presses: the first attack phase waits for its first press for ever.
    const auto o = battle({1, 2, 3}, false);
    const frontend::InputLog nothing;
    frontend::AutoplayLimits limits;
    limits.stallSeconds = 20;
    const auto s = frontend::playGame(1, 3, o, &nothing, nullptr, limits);
    EXPECT_EQ(s.end, frontend::GameEnd::Stall);
    EXPECT_EQ(s.stallPlayState, 1);
    EXPECT_EQ(s.line().rfind("game 1: stall at playState 1 after ", 0), 0u) << s.line();
}

TEST_F(AutoplayRunner, TwentyShuffledTwoEnemyBattlesAllEnd) {
    const auto o = battle({4, 5, 6, 7}, true);
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        const auto s = frontend::playGame(static_cast<int>(seed), seed, o, nullptr, nullptr);
        EXPECT_NE(s.end, frontend::GameEnd::Stall) << s.line();
        EXPECT_NE(s.line().find(" vs Hell Cinder+Silver Thane in "), std::string::npos) << s.line();
    }
    EXPECT_EQ(o.log->contentFaultCount(), 0);
}

// Battles that once stalled or hit a content fault, each with the seed that showed it.
TEST_F(AutoplayRunner, BattlesThatOnceFailedEndCleanly) {
    struct Row {
        const char* name;
        std::vector<int> picks;
        std::uint64_t seed;
        bool shuffled;
    } rows[] = {
        {"a perfect defence against a special bigger than the health left", {12, 14, 33, 29}, 114, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto o = battle(row.picks, row.shuffled);
        const auto s = frontend::playGame(1, row.seed, o, nullptr, nullptr);
        EXPECT_NE(s.end, frontend::GameEnd::Stall) << s.line();
        EXPECT_EQ(o.log->contentFaultCount(), 0);
    }
}

// After every win the autoplayer plays the card draw to its end, whatever the ad network does:
// a card taken or the pair kept, never a wait on an advert; now and then it asks for the video.
TEST_F(AutoplayRunner, EveryWinGoesThroughTheCardDrawWhateverTheAdNetworkDoes) {
    int wins = 0, taken = 0, kept = 0;
    for (const char* ads : {"", "fill", "nofill", "error", "slow"}) {
        SCOPED_TRACE(ads);
        frontend::Options o = battle({1, 2, 3}, false);
        o.ads = ads;
        for (std::uint64_t seed = 1; seed <= 6; ++seed) {
            const auto s = frontend::playGame(1, seed, o, nullptr, nullptr);
            ASSERT_NE(s.end, frontend::GameEnd::Stall) << s.line() << " seed " << seed;
            if (s.end != frontend::GameEnd::Win) {
                EXPECT_TRUE(s.card.empty());
                continue;
            }
            ++wins;
            const bool tookCard = s.card.rfind("card: ", 0) == 0 && s.card.size() > 12 &&
                                  s.card.compare(s.card.size() - 6, 6, " taken") == 0;
            if (tookCard) ++taken;
            if (s.card == "card: kept the pair") ++kept;
            EXPECT_TRUE(tookCard || s.card == "card: kept the pair") << s.card;
        }
        EXPECT_EQ(o.log->contentFaultCount(), 0);
    }
    EXPECT_GT(taken, 0);
    EXPECT_GT(kept, 0);
    EXPECT_GT(wins, 10);
}

TEST(GameSummary, LinesReadAsDocumented) {
    frontend::GameSummary s;
    s.end = frontend::GameEnd::Win;
    s.game = 3;
    s.seed = 9;
    s.seconds = 101.25;
    s.presses = 77;
    s.enemies = "A+B";
    EXPECT_EQ(s.line(), "game 3: win vs A+B in 101.2 s game time, 77 presses, seed 9");
    s.end = frontend::GameEnd::Loss;
    EXPECT_EQ(s.line(), "game 3: loss vs A+B in 101.2 s game time, 77 presses, seed 9");
    s.end = frontend::GameEnd::Stall;
    s.stallPlayState = 5;
    EXPECT_EQ(s.line(), "game 3: stall at playState 5 after 101.2 s, seed 9");
}

namespace {
frontend::Options wholeGame(int games, bool shuffled) {
    frontend::Options o;
    o.log = fc::Log::quiet();
    o.autoplay = true;
    o.games = games;
    o.seed = 4;
    o.shuffleUpdates = shuffled;
    return o;
}
std::vector<std::string> loopLines(const frontend::Options& o, const frontend::InputLog* replay,
                                   frontend::InputLog* record, int& status,
                                   const frontend::AutoplayLimits& limits = {}) {
    std::vector<std::string> lines;
    status = frontend::playLoop(
        o, replay, record, [&](const std::string& l) { lines.push_back(l); }, limits);
    return lines;
}
int count(const std::vector<std::string>& lines, const std::string& start) {
    int n = 0;
    for (const auto& l : lines) n += l.rfind(start, 0) == 0;
    return n;
}
}   // namespace

// Without a battle given, one world plays from start-up through the screens: a team for every
// battle, its summary, and the same lines again for the same seed; a recorded run replays to the
// same lines.
TEST_F(AutoplayRunner, WholeGamePlaysBattlesThroughTheScreensTheSameWayEveryTime) {
    const auto o = wholeGame(3, true);
    frontend::InputLog recorded;
    int status = -1, again = -1, replayed = -1;
    const auto first = loopLines(o, nullptr, &recorded, status);
    const auto second = loopLines(o, nullptr, nullptr, again);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(first, second);
    EXPECT_EQ(count(first, "team: "), 3);
    EXPECT_EQ(count(first, "game "), 3);
    EXPECT_EQ(count(first, "game 3: "), 1);
    std::string error;
    auto log = frontend::InputLog::parse(recorded.toText("test"), "rec.txt", 1280, 720, error);
    ASSERT_TRUE(log) << error;
    EXPECT_EQ(loopLines(o, &*log, nullptr, replayed), first);
    EXPECT_EQ(o.log->contentFaultCount(), 0);
}

// A screen on which nothing advances for a minute of game time is a stall, named by its screen.
TEST_F(AutoplayRunner, ScreenWhereNothingAdvancesIsAStallNamedByItsScreen) {
    const frontend::InputLog nothing;   // nobody presses: the launch notice stays up
    int status = -1;
    const auto lines = loopLines(wholeGame(1, false), &nothing, nullptr, status);
    EXPECT_EQ(status, 3);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("game 1: stall on WhatsNewPanel after 6", 0), 0u) << lines[0];
}

// The whole loop with each way the ad network can answer: every win goes through the card draw,
// a taken card's hero leads the next team, and nothing ever waits on an advert.
TEST_F(AutoplayRunner, WholeGameTakesNewHeroesFromTheDrawWhateverTheAdNetworkDoes) {
    for (const char* ads : {"fill", "nofill", "error", "slow"}) {
        SCOPED_TRACE(ads);
        auto o = wholeGame(6, false);
        o.ads = ads;
        int status = -1;
        const auto lines = loopLines(o, nullptr, nullptr, status);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(count(lines, "game "), 6);
        int wins = 0, draws = 0, followed = 0;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].find(": win vs ") == std::string::npos) continue;
            if (i + 1 == lines.size()) break;   // the run ends with the last battle, before its draw
            ++wins;
            const std::string& card = lines[i + 1];
            EXPECT_EQ(card.rfind("card: ", 0), 0u) << "a win is followed by its draw: " << card;
            draws += card.rfind("card: ", 0) == 0;
            const std::string taken = " taken";
            if (card.size() <= taken.size() || card.compare(card.size() - taken.size(), taken.size(), taken) != 0)
                continue;
            const std::string hero = card.substr(6, card.size() - 6 - taken.size());
            // the next team line (after any fusions) starts with the card's hero or what it fused into
            for (std::size_t j = i + 2; j < lines.size(); ++j) {
                if (lines[j].rfind("fusion: " + hero + " + ", 0) == 0) break;
                if (lines[j].rfind("team: ", 0) == 0) {
                    EXPECT_EQ(lines[j].rfind("team: " + hero + " + ", 0), 0u) << lines[j];
                    ++followed;
                    break;
                }
            }
        }
        EXPECT_GT(wins, 0);
        EXPECT_EQ(draws, wins);
        EXPECT_GT(followed, 0);
        EXPECT_EQ(o.log->contentFaultCount(), 0);
    }
}

// A save that cannot be written during a run with --save (the file locked by another program, the
// disk full) is told in the run's output, and the run ends with its own exit status; while the
// file takes every save the run ends as usual.
TEST_F(AutoplayRunner, SaveThatCannotBeWrittenIsToldAndEndsTheRunWithItsStatus) {
    for (bool failing : {false, true}) {
        SCOPED_TRACE(failing ? "writes failing" : "writes taken");
        frontend::Options o = wholeGame(5, false);
        o.seed = 606091;   // three unlocks on the way
        o.log = nullptr;   // the run's own log: content faults and save failures on stdout
        o.save = "shared.db";
        auto store = std::make_shared<fc::MemoryStore>();
        store->setString(SaveManager::kSaveKey, "<SaveState><charOpen>1</charOpen></SaveState>");
        store->setFailWrites(failing);
        o.saveStore = store;
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const int status = frontend::runAutoplay(o);
        const std::string out = testing::internal::GetCapturedStdout();
        const std::string err = testing::internal::GetCapturedStderr();
        ASSERT_NE(out.find("unlocked: "), std::string::npos) << out;
        if (!failing) {
            EXPECT_EQ(status, 0);
            EXPECT_EQ(out.find("Save record not written"), std::string::npos) << out;
            EXPECT_EQ(err, "");
            continue;
        }
        EXPECT_EQ(status, frontend::kExitSaveNotWritten);
        EXPECT_NE(out.find("Save record not written (the store refused it)"), std::string::npos) << out;
        EXPECT_EQ(err.rfind("fuseclash: --save shared.db: ", 0), 0u) << err;
        EXPECT_NE(err.find("could not be written"), std::string::npos) << err;
    }
}

// A run that plays on past a content fault still ends as a failure, with the fault's own exit
// status; a clean run exits 0.
TEST_F(AutoplayRunner, AContentFaultInTheRunGivesItsOwnExitStatus) {
    struct Row {
        const char* name;
        bool battle, fault;
        int status;
    } rows[] = {
        {"a battle run, clean", true, false, 0},
        {"a battle run with a fault", true, true, frontend::kExitContentFault},
        {"a whole game, clean", false, false, 0},
        {"a whole game with a fault", false, true, frontend::kExitContentFault},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto o = row.battle ? battle({1, 2, 3}, true) : wholeGame(1, true);
        if (row.fault) o.log->contentFault("a missing reference to a PlayerScript was used");
        EXPECT_EQ(frontend::runAutoplay(o), row.status);
    }
}

// --human through the whole loop: the same kinds of lines as the plain autoplayer, the same lines
// for the same seed, a recorded run (back key included) replaying to them, fusions taken when
// offered.
TEST_F(AutoplayRunner, HumanPlaysTheWholeLoopAtAPersonsPaceTheSameWayEveryTime) {
    auto o = wholeGame(4, false);
    o.seed = 1;   // five fusions on the way
    o.human = true;
    frontend::InputLog recorded;
    int status = -1, again = -1, replayed = -1;
    const auto first = loopLines(o, nullptr, &recorded, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(loopLines(o, nullptr, nullptr, again), first);
    EXPECT_EQ(count(first, "team: "), 4);
    EXPECT_EQ(count(first, "game "), 4);
    EXPECT_GT(count(first, "fusion: "), 0);
    for (const auto& line : first)
        EXPECT_TRUE(line.rfind("team: ", 0) == 0 || line.rfind("game ", 0) == 0 || line.rfind("card: ", 0) == 0 ||
                    line.rfind("fusion: ", 0) == 0 || line.rfind("unlocked: ", 0) == 0)
            << line;
    std::string error;
    auto log = frontend::InputLog::parse(recorded.toText("test"), "rec.txt", 1280, 720, error);
    ASSERT_TRUE(log) << error;
    EXPECT_EQ(loopLines(o, &*log, nullptr, replayed), first);
    EXPECT_EQ(o.log->contentFaultCount(), 0);
}
