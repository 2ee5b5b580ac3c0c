// The browser runner: the game on a WebGL 2 canvas that fills the page, one game frame of 1/30 s
// per 1/30 s of real time driven by the browser's animation frames, touch input (the first finger
// down is the press, others are ignored) and the mouse, the back key as Escape, sound through
// OpenAL and the save file in the browser's storage.
//
// For the page's test it keeps a small state record (see webState) that the page reads through
// Module.ccall('fc_web_state', 'string').
#pragma once
#include <string>

#include "frontend/runner/Options.h"

namespace frontend {

// What the page's address asks for: the game (as the command line's --battle, --seed and --ads
// name it), a log to replay (?replay=URL), its frames as fast as they run (&fast=1), the
// autoplayer playing (&autoplay=1).
struct PageSettings {
    Options options;
    std::string replayUrl;
    bool fast = false;
    bool autoplay = false;
};

// Settings from the page's address: "?battle=1,2,3&seed=7&ads=fill". Each value is checked like
// its command-line flag; a bad or unknown one is named in one console line and left out.
[[nodiscard]] PageSettings parsePageQuery(const std::string& query);

// Builds the world and starts the frame loop; returns at once (the browser calls the frames).
// With a log to replay the world is built once the log has been fetched.
void startWebGame(const PageSettings& page);

// Plays an input log's text from its start in place of the game on screen (a dropped file, a
// fetched ?replay=); false, with the reason in the console, when it cannot be read.
bool playLog(const std::string& text, const std::string& name);

// The autoplayer takes over the game on screen, its frames as fast as they run when asked; with
// `untilBattleEnds` it plays only to the end of the battle under way, and from there the game is
// the player's again, at its own pace (for tests: the screens after a battle, reached quickly).
void autoplayFromHere(bool fast, bool untilBattleEnds = false);

// The state record as JSON: frames run, time of the first frame and frame times, battle phase
// and health, the screens shown, the buttons a tap reaches now (in page pixels), the unlocked
// characters; the lines headless autoplay prints for the game so far (`summary`), its presses
// and whether it is over (a replay: once its log's games have all ended).
[[nodiscard]] std::string webState();

}   // namespace frontend
