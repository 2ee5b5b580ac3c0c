/*
 * Turns the command line into checked options, and moves a game's settings between those options
 * and an input log. parseOptions has CLI11 fill the options, with the numbers and the pick list
 * held back as text; a chain of checks then reads that text and refuses combinations and files
 * that cannot work. The first fault is printed to stderr and ends the parse with status 2. It also
 * notes which flags were typed, since takeGameFromLog lets a recorded game replace a default but
 * not a value the player gave. logGameOf goes the other way, from the options to the log's
 * description of the game.
 */
#include "frontend/runner/Options.h"

#include "frontend/runner/InputLog.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <unistd.h>

namespace frontend {

// Answers by looking only: nothing is created or opened, so a refused path leaves no empty file
// behind. `why` is written only when the answer is false, worded to follow the flag and its value
// in the caller's message.
bool writableFile(const std::string& path, std::string& why) {
    namespace fs = std::filesystem;
    // With an error code passed in, the filesystem queries answer false on trouble, such as a
    // folder that may not be searched, instead of throwing.
    std::error_code ec;
    if (fs::is_directory(path, ec)) {
        why = "is a folder, expected a file name";
        return false;
    }
    // A device or a pipe may take nothing (a full disk, a pipe nobody reads) or hang the write
    // at the end of the run: the file is refused before the run.
    if (fs::exists(path, ec) && !fs::is_regular_file(path, ec)) {
        why = "is not a regular file (a device or a pipe), expected a file name";
        return false;
    }
    // A bare name such as "run.log" has an empty parent path, which is no directory; without the
    // "." every file in the current folder would be refused.
    fs::path folder = fs::path(path).parent_path();
    if (folder.empty()) folder = ".";
    if (!fs::is_directory(folder, ec)) {
        why = "folder " + folder.string() + " does not exist";
        return false;
    }
    // The folder must take writes even when the file is already there; an existing file must take
    // them as well. access gives 0 when the permission is held.
    if (::access(folder.c_str(), W_OK) != 0 || (fs::exists(path, ec) && ::access(path.c_str(), W_OK) != 0)) {
        why = "cannot be written";
        return false;
    }
    return true;
}

// Every refusal comes before the first assignment, so on false `o` is as it was and `error` holds
// the reason.
bool takeGameFromLog(Options& o, const LogGame& g, const std::string& logName, std::string& error) {
    // Returns false in each case, so a check can set the message and leave in one statement.
    auto contradicts = [&](const std::string& flag, const std::string& given, const std::string& recorded) {
        error = flag + " " + given + " contradicts " + logName + ", recorded with " + recorded;
        return false;
    };
    // Only a typed flag can contradict. With a log of seed 7, no --seed plays seed 7 although the
    // default is 1, while --seed 1 is refused.
    if (o.given.seed && o.seed != g.seed)
        return contradicts("--seed", std::to_string(o.seed), "seed " + std::to_string(g.seed));
    if (o.given.battle && o.battle != g.battle)
        return contradicts("--battle", pickListText(o.battle),
                           "battle " + (g.battle.empty() ? std::string("none") : pickListText(g.battle)));
    if (o.given.games && o.games != g.games)
        return contradicts("--games", std::to_string(o.games), "games " + std::to_string(g.games));
    // The flag can only ask for shuffling, so there is one way to contradict; left out, it follows
    // the log either way.
    if (o.given.shuffleUpdates && !g.shuffledUpdates)
        return contradicts("--shuffle-updates", "(shuffled)", "updates in order");
    // An empty `ads` stands for the seeded mix, which the message spells "mixed".
    if (o.given.ads && o.ads != g.ads) return contradicts("--ads", o.ads, "ads " + (g.ads.empty() ? "mixed" : g.ads));
    if (g.source != "autoplay" && g.source != "window" && g.source != "browser") {
        error = logName + ": recorded from " + g.source + ", which this build cannot replay";
        return false;
    }
    o.seed = g.seed;
    o.battle = g.battle;
    o.games = g.games;
    o.shuffleUpdates = g.shuffledUpdates;
    o.ads = g.ads;
    o.replayOfWindow = g.source == "window" || g.source == "browser";   // a person closed its adverts
    o.savedUnlocks = g.savedUnlocks;
    return true;
}

// The counterpart of takeGameFromLog: a setting that one of them carries and the other leaves out
// would not survive recording and replay. savedUnlocks is not set from the options here.
LogGame logGameOf(const Options& o, const std::string& source) {
    LogGame g;
    g.seed = o.seed;
    g.battle = o.battle;
    g.games = o.games;
    g.shuffledUpdates = o.shuffleUpdates;
    g.ads = o.ads;
    g.source = source;
    return g;
}

namespace {

// What the command line gives as text, read into the options once it is checked.
struct RawArguments {
    std::string battle;
    std::string frames;
    std::string games;
    // Read even when --seed is absent, so this text is what makes the default seed 1. The other
    // texts are read only when their flag was given.
    std::string seed = "1";
    std::string skill;
};

constexpr int kMostFrames = 100000000;   // over five weeks of play at 30 frames a second

// CLI11 keeps references to the fields of `o` and `raw` and writes them during the parse, so both
// must still exist when app.parse runs.
void declareOptions(CLI::App& app, Options& o, RawArguments& raw) {
    app.add_flag("--headless", o.headless, "run without a window (also the fallback without a display)");
    app.add_option("--frames", raw.frames, "run N frames, then exit");
    app.add_option("--seed", raw.seed, "seed of the shared random generator: a whole number 0..18446744073709551615");
    app.add_flag("--autoplay", o.autoplay, "let the autoplayer play through the UI");
    app.add_flag("--monkey", o.monkey,
                 "tap randomly everywhere and check the game's invariants every frame (headless; "
                 "--games runs of --frames frames each)");
    app.add_flag("--stats", o.stats,
                 "after each autoplayed battle a row for the balance report: \"stats: seed,game,"
                 "main,partner,enemy1,enemy2,fusion,result,seconds,presses,dealt,taken,specials,blocks,skill,mainType,"
                 "enemyType\"");
    app.add_option("--skill", raw.skill,
                   "the autoplayer's skill, 0 (slow, misses cues and blocks) to 1 (quick and sure)");
    app.add_option("--partner-calls", o.partnerCalls,
                   "how the autoplayer answers the partner's offers: mixed (by chance, the default), always, "
                   "never, or special (declines the attack and the defence, so the gauge is full for the double "
                   "special, and takes that)")
        ->check(CLI::IsMember({"mixed", "always", "never", "special"}));
    app.add_flag("--human", o.human,
                 "the autoplayer plays the screens as a person would: 0.6-1.2 s before each tap, 1.5 s to read "
                 "a notice or an offer, taps only on what is drawn on top, now and then opens the gallery, the "
                 "notice, the news or the pause menu and closes it again");
    app.add_option("--runs", o.runs,
                   "headless autoplay: play the runs listed in FILE one after the other, each line a run's flags "
                   "(--battle, --seed, --games, --skill); \"run K: exit S\" after each");
    app.add_flag("--missions", o.listMissions,
                 "print the missions, one line each: pick numbers of their enemies, stage, bonus");
    app.add_option("--battle", raw.battle, "start straight into a battle: MAIN,PARTNER,ENEMY1[,ENEMY2] pick numbers");
    app.add_option("--games", raw.games, "number of games to autoplay (seeds S, S+1, ...)");
    app.add_flag("--shuffle-updates", o.shuffleUpdates, "shuffle component update order by the seed");
    app.add_option("--record", o.record, "write the input log to FILE");
    app.add_option("--replay", o.replay, "play the input log in FILE back");
    app.add_option("--screenshot", o.screenshot, "write the last frame as a PNG (with --frames)");
    // IsMember is checked inside app.parse, so an unknown word ends there as a ParseError. The mix
    // has no word of its own: it is had by leaving the flag out.
    app.add_option("--ads", o.ads, "how the ad network answers: fill, nofill, error or slow (default: a seeded mix)")
        ->check(CLI::IsMember({"fill", "nofill", "error", "slow"}));
    app.add_option("--save", o.save, "keep the save record in the SQLite file FILE (autoplay: instead of memory)");
}

// Each check below gives the first fault it finds as the line to print, or nothing.
using Fault = std::optional<std::string>;

Fault readSeedAndBattle(const CLI::App& app, const RawArguments& raw, Options& o) {
    // Every seed the generator takes, and nothing rounded or clamped into one.
    const std::string& seed = raw.seed;
    auto [end, ec] = std::from_chars(seed.data(), seed.data() + seed.size(), o.seed);
    // Both tests are needed: 18446744073709551616 is caught by the error code, "12x" by the end
    // pointer stopping at the x. "-1" fails too, since from_chars takes no minus for an unsigned
    // type.
    if (seed.empty() || ec != std::errc() || end != seed.data() + seed.size())
        return "--seed " + seed + ": expected a whole number 0..18446744073709551615";
    if (app.count("--battle") > 0) {
        std::string error;
        auto picks = parsePickList(raw.battle, error);
        if (!picks) return "--battle \"" + raw.battle + "\": " + error;
        o.battle = *picks;
    }
    return std::nullopt;
}

// A count in plain decimal digits within lowest..highest (no sign, no "0x", no exponent).
bool readCount(const std::string& text, int lowest, int highest, int& out) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars does take a minus for an int, so without the sign test "-0" would pass as 0.
    // "0x10" stops at the x and fails on the end pointer. `out` is written only on success.
    if (text.empty() || text[0] == '-' || ec != std::errc() || end != text.data() + text.size()) return false;
    if (value < lowest || value > highest) return false;
    out = value;
    return true;
}

Fault readCounts(const CLI::App& app, const RawArguments& raw, Options& o) {
    int frames = 0;
    if (app.count("--frames") > 0) {
        if (!readCount(raw.frames, 0, kMostFrames, frames))
            return "--frames " + raw.frames + ": expected a whole number 0.." + std::to_string(kMostFrames);
        // Stays unset without the flag, which differs from --frames 0: a monkey run falls back to
        // its 18000 frames when unset, but plays none at 0.
        o.frames = frames;
    }
    if (app.count("--games") > 0 && !readCount(raw.games, 1, kMostGames, o.games))
        return "--games " + raw.games + ": expected a whole number 1.." + std::to_string(kMostGames);
    return std::nullopt;
}

Fault readSkill(const CLI::App& app, const RawArguments& raw, Options& o) {
    if (app.count("--skill") == 0) return std::nullopt;
    const std::string& skill = raw.skill;
    char* end = nullptr;
    const float value = std::strtof(skill.c_str(), &end);
    // The range is written as a negated "inside" because strtof accepts "nan": every comparison
    // with it is false, so a test for below 0 or above 1 would let it through.
    if (skill.empty() || end != skill.c_str() + skill.size() || !(value >= 0 && value <= 1))
        return "--skill " + skill + ": expected a number 0..1";
    o.skill = value;
    return std::nullopt;
}

// The flags that only make sense with others, or not with others.
Fault checkCombinations(const CLI::App& app, const Options& o) {
    // The order decides which message is seen: --monkey with --replay gets the monkey's own
    // message, not the one about --autoplay.
    for (const char* flag : {"--stats", "--skill", "--partner-calls", "--human"})
        if (app.count(flag) > 0 && !o.autoplay) return std::string(flag) + " works only with --autoplay";
    // An empty file name counts as absent here; a later check, at the latest checkFiles, refuses
    // it.
    if (o.monkey && (o.autoplay || !o.record.empty() || !o.replay.empty() || !o.screenshot.empty()))
        return "--monkey plays on its own: it takes no --autoplay, --record, --replay or --screenshot";
    if (o.monkey && app.count("--save") > 0) return "--save does not work with --monkey, whose saves stay in memory";
    if (app.count("--replay") > 0 && !o.autoplay) return "--replay works only with --autoplay";
    if (app.count("--runs") > 0 && (!o.autoplay || !o.headless || app.count("--replay") > 0 ||
                                    app.count("--record") > 0 || app.count("--save") > 0))
        return "--runs works only with --headless --autoplay, and without --replay, --record or --save";
    if (app.count("--games") > 0 && !o.autoplay && !o.monkey) return "--games works only with --autoplay or --monkey";
    if (app.count("--frames") > 0 && o.autoplay && o.headless)
        return "--frames does not work with --headless --autoplay, which plays every game to its end";
    if (app.count("--record") > 0 && !o.autoplay && o.headless)
        return "--record works only with --autoplay or in the window";
    return std::nullopt;
}

// File names are given, and the files to write can be written.
Fault checkFiles(const CLI::App& app, const Options& o) {
    const std::pair<const char*, const std::string*> files[] = {
        {"--record", &o.record}, {"--replay", &o.replay}, {"--screenshot", &o.screenshot}, {"--save", &o.save}};
    // CLI11 can count a flag whose value is "". Refusing that first lets the tests below take a
    // non-empty name to mean the flag was given.
    for (const auto& [flag, value] : files)
        if (app.count(flag) > 0 && value->empty()) return std::string(flag) + " \"\": expected a file name";
    std::string why;
    if (!o.screenshot.empty()) {
        if (o.headless) return "--screenshot needs the window, not --headless";
        if (!writableFile(o.screenshot, why)) return "--screenshot " + o.screenshot + ": " + why;
    }
    if (!o.record.empty() && !writableFile(o.record, why)) return "--record " + o.record + ": " + why;
    return std::nullopt;
}

}   // namespace

// Status 0 comes back both for --help and for a good parse, so the caller must look at whether
// there are options, not at the status alone.
ParseResult parseOptions(int argc, char** argv) {
    Options o;
    RawArguments raw;
    CLI::App app{"Fuse Clash - a touch-screen hero fighting game"};
    app.name("fuseclash");
    declareOptions(app, o, raw);
    try {
        // CallForHelp is itself a kind of ParseError, so its handler has to stand first, or --help
        // would be printed as an error with status 2.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return ParseResult{std::nullopt, 0};
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "fuseclash: %s (see --help)\n", e.what());
        return ParseResult{std::nullopt, 2};
    }
    // Filled by position, so the order here must match the order of the fields in `given`.
    o.given = {app.count("--seed") > 0, app.count("--battle") > 0, app.count("--games") > 0,
               app.count("--shuffle-updates") > 0, app.count("--ads") > 0};
    // Each step runs only while no fault is found: "--frames x --skill 9" reports the frames
    // alone. The values are read before the combinations and files are judged.
    Fault fault = readCounts(app, raw, o);
    if (!fault) fault = readSeedAndBattle(app, raw, o);
    if (!fault && !o.record.empty() && !o.replay.empty()) fault = "--record and --replay cannot be used together";
    if (!fault) fault = readSkill(app, raw, o);
    if (!fault) fault = checkCombinations(app, o);
    if (!fault) fault = checkFiles(app, o);
    if (fault) {
        std::fprintf(stderr, "fuseclash: %s\n", fault->c_str());
        return ParseResult{std::nullopt, 2};
    }
    return ParseResult{o, 0};
}

}   // namespace frontend
