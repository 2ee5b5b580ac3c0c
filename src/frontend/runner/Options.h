// Command-line options of the fuseclash binary, checked once where they enter.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frontend/runner/GameChoice.h"

namespace fc {
class KeyValueStore;
class Log;
}   // namespace fc

namespace frontend {

class InputLog;

struct Options {
    bool headless = false;
    bool autoplay = false;
    bool monkey = false;   // random taps everywhere, invariants checked every frame
    bool shuffleUpdates = false;
    std::optional<int> frames;   // run this many frames, then exit
    std::uint64_t seed = 1;
    int games = 1;
    std::vector<int> battle;   // MAIN,PARTNER,ENEMY1[,ENEMY2] pick numbers
    std::string record;        // input log to write
    std::string replay;        // input log to play back
    // The log --replay names, read once where the run starts (a pipe can be read only once); none:
    // the runner reads it.
    std::shared_ptr<const InputLog> replayLog;
    std::string screenshot;   // PNG of the last frame (window only)
    std::string ads;          // how the ad network answers: fill, nofill, error, slow; empty: a seeded mix

    // A replay of a run in the window or the browser: adverts stay up until closed, the save record
    // as it was.
    bool replayOfWindow = false;
    std::optional<int> savedUnlocks;

    // Which of the game's flags were given on the command line (a replay takes the others from its log).
    struct Given {
        bool seed = false, battle = false, games = false, shuffleUpdates = false, ads = false;
    } given;
    std::string save;   // the save record's SQLite file instead of the default
    // Where the game's saves go, opened by main() from --save or the player's own file; none: a
    // fresh in-memory store for each world (soak runs, tests).
    std::shared_ptr<fc::KeyValueStore> saveStore;
    // Where the game's log lines go, shared by every world of the run; none: stdout for a person's
    // game, content faults only for a soak run.
    std::shared_ptr<fc::Log> log;
    bool stats = false;           // a "stats:" report row after each autoplayed battle
    std::optional<float> skill;   // the autoplayer's skill 0..1; its own defaults when absent
    std::string partnerCalls;     // how the autoplayer answers the partner's offers; empty: by chance
    bool human = false;           // the autoplayer keeps a person's pace on the screens (--human)
    bool listMissions = false;    // print the missions (the report's grid) and exit
    // A file of runs, one a line (each line's flags added to the others), played one after the
    // other in this process as each would play in a process of its own (the balance report's batches).
    std::string runs;
};

struct LogGame;

// A replay plays the game its log was recorded in: the seed, battle, games, update order and ad
// answers come from the log. A flag given beside it that says otherwise is an error naming both
// values; false with the line in `error`.
bool takeGameFromLog(Options& options, const LogGame& recorded, const std::string& logName, std::string& error);

// The recorded game of a run with these options.
LogGame logGameOf(const Options& options, const std::string& source);

struct ParseResult {
    std::optional<Options> options;   // empty: exit with `exitCode`, `message` already printed
    int exitCode = 0;
};

// Parses argv. Prints --help text or a one-line error naming the bad flag or value.
ParseResult parseOptions(int argc, char** argv);

// Whether a file can be written at `path` (its folder exists and takes files, and it is a regular
// file or a new one, never a device or a pipe); false with the reason in `why`. Nothing is created.
bool writableFile(const std::string& path, std::string& why);

}   // namespace frontend
