// What a phone's page does around the game: leaving the tab or the app (the page hidden, its
// window's focus lost) pauses the game as the back key's first press does, and coming back leaves
// it paused.
#pragma once

class PauseScript;

namespace fc {
class World;
}

namespace frontend {

// Whether the page's leaving should press the back key now: it brings up the pause menu when the
// game is running on its screens, no pause menu shows yet, no gallery is open and no advert or
// covering layer takes the key. True once until the next frame has run (the page hidden and its
// focus lost come together: one pause, not a pause and a quit).
[[nodiscard]] bool leavingPausesNow(const fc::World& world);

// A frame has run: the next leaving asks again.
void pageFrameRan();

// The game's pause toggle, if the world has one.
[[nodiscard]] PauseScript* pauseScriptOf(const fc::World& world);

}   // namespace frontend
