// Autoplay. With --battle each game is a fresh world seeded S, S+1, ...; the battle is started
// straight away and the autoplayer (or a replayed input log) plays it to its end. Without it one
// world plays the whole game from start-up through the screens: the notice, the main hero, the
// partner, the fusions, the mission, the battle and on to the next pick, game after game. Every
// game prints one summary line, the whole loop also what happened on the way (team, fusions,
// unlocks); a stall ends the run and its exit status is 3.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "frontend/runner/Autoplayer.h"
#include "frontend/runner/GameWatch.h"
#include "frontend/runner/InputLog.h"
#include "frontend/runner/LoopWatch.h"
#include "frontend/runner/Options.h"

namespace frontend {

struct AutoplayLimits {
    double stallSeconds = 120;        // no change of playState for this long is a stall
    double maxBattleSeconds = 1800;   // a battle longer than this is a stall
    double drawSeconds = 60;          // a card draw after a win not over in this long is a stall
    double screenStallSeconds = 60;   // the whole loop: nothing advancing on a screen this long
};

// The autoplayer's skill and partner calls the options ask for (--skill, --partner-calls).
AutoplaySkill skillOf(const Options& options);

// Plays one game. `replay`, when given, supplies the input instead of the autoplayer; `record`,
// when given, receives what was pressed.
GameSummary playGame(int game, std::uint64_t seed, const Options& options, const InputLog* replay, InputLog* record,
                     const AutoplayLimits& limits = {});

// The exit status of a whole-game run in which the --human player met what no person should
// (`game K: a person met ...` lines): a "TIME UP" before their first press of a battle, an offer
// gone before they could answer it.
constexpr int kExitPersonMet = 7;

// The whole loop: plays options.games battles in one world from start-up, handing each line of
// what happened to `emit` as it happens; returns the exit status (3 on a stall, kExitPersonMet).
int playLoop(const Options& options, const InputLog* replay, InputLog* record, const LineSink& emit,
             const AutoplayLimits& limits = {});

// `--autoplay`: plays options.games games and prints their summaries; returns the exit status.
int runAutoplay(const Options& options);

}   // namespace frontend
