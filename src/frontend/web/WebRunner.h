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

// Settings from the page's address: "?battle=1,2,3&seed=7". Each value is checked like its
// command-line flag; a bad or unknown one is named in one console line and left out.
[[nodiscard]] Options parsePageQuery(const std::string& query);

// Builds the world and starts the frame loop; returns at once (the browser calls the frames).
void startWebGame(const Options& options);

// The state record as JSON: frames run, time of the first frame and frame times, battle phase
// and health, the screens shown, the buttons a tap reaches now (in page pixels), the unlocked
// characters.
[[nodiscard]] std::string webState();

}   // namespace frontend
