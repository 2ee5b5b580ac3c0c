// The command line: a bad flag or value is refused with exit status 2 and one line that names
// the flag and why; nothing bad runs anyway.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/runner/InputLog.h"
#include "frontend/runner/Options.h"

namespace {
// Runs made-up command lines through parseOptions and checks the options, the exit status and the
// exact text on standard error. The parse helper joins these into one value, so a test can look at
// the result and the message together. A replay takes a second step: parseOptions reads the flags
// alone, then takeGameFromLog fills the options from a recorded game or refuses them. That step is
// given its LogGame directly, so no log file is needed here.
struct Parsed {
    frontend::ParseResult result;
    std::string error;
};

// Takes the arguments by value because it adds the program name in front and hands out writable
// pointers to them, as main receives them.
Parsed parse(std::vector<std::string> args) {
    args.insert(args.begin(), "fuseclash");
    std::vector<char*> argv;
    // The pointers lead into the strings of args, so they are collected only after the insertion,
    // which moves those strings, and args must not change until parsing is done.
    for (std::string& a : args) argv.push_back(a.data());
    // Capturing must start before parseOptions runs and be ended by the matching Get call; until
    // then messages go to the capture and not to the terminal.
    testing::internal::CaptureStderr();
    // The error stays blank at first, since the captured text can be had only once parsing is
    // over.
    Parsed p{frontend::parseOptions(static_cast<int>(argv.size()), argv.data()), {}};
    p.error = testing::internal::GetCapturedStderr();
    return p;
}
}   // namespace

// Rows cover values just outside a range, such as a seed one above the largest 64-bit number or
// 1000001 games, forms a looser number parser would take ("1e23", "0x3", "0.5x", "nan"), and flags
// that do not go together. The battle rows show that the allowed picks depend on the place: 8 is
// refused as hero or enemy, while 10 is refused as partner.
TEST(Options, BadValuesAreRefusedWithOneLineNamingTheFlag) {
    struct Row {
        std::vector<std::string> args;
        // The complete output, line end included, so a second message or a usage text after the
        // first would fail the row.
        const char* line;
    } rows[] = {
        {{"--seed", "18446744073709551616"},
         "fuseclash: --seed 18446744073709551616: expected a whole number 0..18446744073709551615\n"},
        {{"--seed", "1e23"}, "fuseclash: --seed 1e23: expected a whole number 0..18446744073709551615\n"},
        {{"--seed", "-1"}, "fuseclash: --seed -1: expected a whole number 0..18446744073709551615\n"},
        {{"--battle", ""}, "fuseclash: --battle \"\": pick \"\" is not a number\n"},
        {{"--battle", "0,1,2"},
         "fuseclash: --battle \"0,1,2\": main hero pick 0 is a partner only, expected 1..7 or 10..34\n"},
        {{"--battle", "8,1,2"},
         "fuseclash: --battle \"8,1,2\": main hero pick 8 is a partner only, expected 1..7 or 10..34\n"},
        {{"--battle", "9,1,2,3"},
         "fuseclash: --battle \"9,1,2,3\": main hero pick 9 is a partner only, expected 1..7 or 10..34\n"},
        {{"--battle", "1,10,2"},
         "fuseclash: --battle \"1,10,2\": partner pick 10 is a fused character, expected 0..9\n"},
        {{"--replay", "x.log", "--battle", "1,2,3"}, "fuseclash: --replay works only with --autoplay\n"},
        {{"--headless", "--record", "x.log"}, "fuseclash: --record works only with --autoplay or in the window\n"},
        {{"--autoplay", "--record", ""}, "fuseclash: --record \"\": expected a file name\n"},
        {{"--screenshot", "/nonexistent/shot.png", "--frames", "3"},
         "fuseclash: --screenshot /nonexistent/shot.png: folder /nonexistent does not exist\n"},
        {{"--screenshot", "/etc/passwd/shot.png"},
         "fuseclash: --screenshot /etc/passwd/shot.png: folder /etc/passwd does not exist\n"},
        {{"--screenshot", "/tmp"}, "fuseclash: --screenshot /tmp: is a folder, expected a file name\n"},
        {{"--headless", "--screenshot", "shot.png"}, "fuseclash: --screenshot needs the window, not --headless\n"},
        {{"--autoplay", "--record", "/dev/full"},
         "fuseclash: --record /dev/full: is not a regular file (a device or a pipe), expected a file name\n"},
        {{"--autoplay", "--save", ""}, "fuseclash: --save \"\": expected a file name\n"},
        {{"--monkey", "--save", "x.db"}, "fuseclash: --save does not work with --monkey, whose saves stay in memory\n"},
        {{"--autoplay", "--record", "/nonexistent/x.log"},
         "fuseclash: --record /nonexistent/x.log: folder /nonexistent does not exist\n"},
        {{"--autoplay", "--skill", "1.5"}, "fuseclash: --skill 1.5: expected a number 0..1\n"},
        {{"--autoplay", "--skill", "nan"}, "fuseclash: --skill nan: expected a number 0..1\n"},
        {{"--autoplay", "--skill", "0.5x"}, "fuseclash: --skill 0.5x: expected a number 0..1\n"},
        {{"--skill", "0.5"}, "fuseclash: --skill works only with --autoplay\n"},
        {{"--stats"}, "fuseclash: --stats works only with --autoplay\n"},
        {{"--partner-calls", "special"}, "fuseclash: --partner-calls works only with --autoplay\n"},
        {{"--headless", "--human"}, "fuseclash: --human works only with --autoplay\n"},
        {{"--autoplay", "--battle", "1,2,0"},
         "fuseclash: --battle \"1,2,0\": enemy pick 0 is a partner only, expected 1..7 or 10..34\n"},
        {{"--autoplay", "--battle", "1,2,3,8"},
         "fuseclash: --battle \"1,2,3,8\": enemy pick 8 is a partner only, expected 1..7 or 10..34\n"},
        {{"--autoplay", "--battle", "1,2,9"},
         "fuseclash: --battle \"1,2,9\": enemy pick 9 is a partner only, expected 1..7 or 10..34\n"},
        {{"--autoplay", "--games", "0x3"}, "fuseclash: --games 0x3: expected a whole number 1..1000000\n"},
        {{"--autoplay", "--games", "0"}, "fuseclash: --games 0: expected a whole number 1..1000000\n"},
        {{"--autoplay", "--games", "1000001"}, "fuseclash: --games 1000001: expected a whole number 1..1000000\n"},
        {{"--monkey", "--frames", "0x10"}, "fuseclash: --frames 0x10: expected a whole number 0..100000000\n"},
        {{"--monkey", "--frames", "-1"}, "fuseclash: --frames -1: expected a whole number 0..100000000\n"},
        {{"--headless", "--games", "3"}, "fuseclash: --games works only with --autoplay or --monkey\n"},
        {{"--headless", "--autoplay", "--frames", "300"},
         "fuseclash: --frames does not work with --headless --autoplay, which plays every game to its end\n"},
        {{"--monkey", "--autoplay"},
         "fuseclash: --monkey plays on its own: it takes no --autoplay, --record, --replay or --screenshot\n"},
    };
    for (const Row& row : rows) {
        // Each argument gets its own brackets, which keeps neighbours apart in a failure message
        // and makes an empty one visible.
        std::string shown;
        for (const std::string& a : row.args) shown += "[" + a + "] ";
        SCOPED_TRACE(shown);
        const Parsed p = parse(row.args);
        EXPECT_FALSE(p.result.options);
        // The status is checked apart from the missing options, because a caller needs it to end
        // the program with the right code.
        EXPECT_EQ(p.result.exitCode, 2);
        EXPECT_EQ(p.error, row.line);
    }
}

// The highest seed must arrive unrounded, and 26,0,1,2 uses a fused hero with partner 0, both at
// places where they are allowed. Accepted flags print nothing.
TEST(Options, GoodValuesAreTakenAsGiven) {
    const Parsed p = parse({"--autoplay", "--seed", "18446744073709551615", "--battle", "26,0,1,2"});
    ASSERT_TRUE(p.result.options) << p.error;
    EXPECT_EQ(p.result.options->seed, 18446744073709551615ull);
    EXPECT_EQ(p.result.options->battle, (std::vector<int>{26, 0, 1, 2}));
    EXPECT_EQ(p.error, "");
    // Without flags the seed is 1 and the battle list is empty, which stands for no battle named.
    // The replay test below depends on telling that default seed from a given one.
    const Parsed q = parse({"--headless"});
    ASSERT_TRUE(q.result.options);
    EXPECT_EQ(q.result.options->seed, 1u);
    EXPECT_TRUE(q.result.options->battle.empty());
}

// A replay plays its log's game: flags left out are taken from the log, a flag that says
// otherwise is refused naming both values.
TEST(Options, ReplayTakesTheRecordedGameAndRefusesFlagsThatContradictIt) {
    // This is the recorded game the rows are held against; their flags either repeat its values or
    // differ in one of them.
    frontend::LogGame g;
    g.seed = 9;
    g.battle = {4, 5, 6, 7};
    g.games = 2;
    g.shuffledUpdates = true;
    g.ads = "fill";
    // The first row gives no seed and is taken, though the default is 1 and the log says 9; the
    // row with "--seed 1" is refused. So comparing values is not enough: the options must also
    // know which flags were given.
    struct Row {
        std::vector<std::string> args;
        const char* error;   // empty: taken
    } rows[] = {
        {{"--autoplay", "--replay", "r.log"}, ""},
        {{"--autoplay", "--replay", "r.log", "--seed", "9", "--battle", "4,5,6,7", "--games", "2", "--shuffle-updates",
          "--ads", "fill"},
         ""},
        {{"--autoplay", "--replay", "r.log", "--seed", "1"}, "--seed 1 contradicts r.log, recorded with seed 9"},
        {{"--autoplay", "--replay", "r.log", "--battle", "4,5,6"},
         "--battle 4,5,6 contradicts r.log, recorded with battle 4,5,6,7"},
        {{"--autoplay", "--replay", "r.log", "--games", "1"}, "--games 1 contradicts r.log, recorded with games 2"},
        {{"--autoplay", "--replay", "r.log", "--ads", "error"},
         "--ads error contradicts r.log, recorded with ads fill"},
    };
    // Copied before g is changed further down. An empty battle in a log is a recorded fact of its
    // own, so naming a battle contradicts it and the message shows "none".
    frontend::LogGame wholeGame = g;   // recorded from start-up, with no battle named
    wholeGame.battle.clear();
    // The options are copied out of the temporary result, so they outlive this statement and can
    // be changed by the call below.
    frontend::Options battle = *parse({"--autoplay", "--replay", "r.log", "--battle", "1,2,3"}).result.options;
    std::string contradiction;
    EXPECT_FALSE(frontend::takeGameFromLog(battle, wholeGame, "r.log", contradiction));
    EXPECT_EQ(contradiction, "--battle 1,2,3 contradicts r.log, recorded with battle none");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.args.size());
        const Parsed p = parse(row.args);
        ASSERT_TRUE(p.result.options) << p.error;
        // A changeable copy, because takeGameFromLog writes the log's values into the options it
        // is given, and p is const.
        frontend::Options o = *p.result.options;
        std::string error;
        // One field of the row decides both expectations: a row without a message must return true
        // and leave the error untouched, a row with one must return false.
        EXPECT_EQ(frontend::takeGameFromLog(o, g, "r.log", error), *row.error == 0);
        EXPECT_EQ(error, row.error);
        // After a refusal the contents of the options are not checked, so nothing should rely on
        // them.
        if (*row.error) continue;
        // The same values are expected whether they came from the log alone, as in the first row,
        // or were also given as flags, as in the second.
        EXPECT_EQ(o.seed, 9u);
        EXPECT_EQ(o.battle, g.battle);
        EXPECT_EQ(o.games, 2);
        EXPECT_TRUE(o.shuffleUpdates);
        EXPECT_EQ(o.ads, "fill");
    }
    // Leaving the flag out is no contradiction, as the first row shows with a shuffled log; giving
    // it for a log played in order is. The case stands outside the table because it needs a
    // different recorded game.
    frontend::Options inOrder = *parse({"--autoplay", "--replay", "r.log", "--shuffle-updates"}).result.options;
    // Changed only now, after the loop has compared its rows with the shuffled game.
    g.shuffledUpdates = false;
    std::string error;
    EXPECT_FALSE(frontend::takeGameFromLog(inOrder, g, "r.log", error));
    EXPECT_EQ(error, "--shuffle-updates (shuffled) contradicts r.log, recorded with updates in order");
}
