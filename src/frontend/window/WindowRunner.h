// The window runner: a 1280 x 720 resizable window showing the authored scene at the 30 frames a
// second the game is made for, with mouse input, the back key, synthesised sound, the F3
// frame-time overlay and `--screenshot` pictures.
#pragma once
#include "frontend/runner/Options.h"

namespace frontend {

// Runs the game in a window; when no window can be opened it says so in one line and runs
// headless. Returns the process exit status.
int runWindow(const Options& options);

}   // namespace frontend
