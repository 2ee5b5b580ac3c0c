// A run played by a person (in the window or the browser): what they pressed, kept as an input
// log that the headless runner replays to the same end, and the lines the headless autoplay would
// print for it. A battle the command line names is told by its summary line (and card line) once
// it is over; a run from start-up through the screens by the whole game's lines as they happen
// (team, fusions, unlocks, each game's summary, the card draws). The log's first line names the
// game, the player's save record as it was at start-up included, and the adverts the player
// closed are events of their own.
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "frontend/runner/GameWatch.h"
#include "frontend/runner/InputLog.h"
#include "frontend/runner/LoopWatch.h"
#include "frontend/runner/Options.h"
#include "platform/Input.h"
#include "platform/World.h"

namespace frontend {

class PlayerRun {
public:
    // `world` was just made for `options` and has read the save record; `source` is what plays
    // it, as the log's header names it ("window" or "browser"). A battle is told as game `game`
    // of its run (a replay of a log of several plays each in a world of its own).
    PlayerRun(const Options& options, fc::World& world, const std::string& source = "window", int game = 1);

    // Queues the press for the world's next frame and keeps it.
    void press(const fc::InputEvent& e);
    [[nodiscard]] std::uint64_t upcomingFrame() const { return world_.frameCount() + 1; }
    // The player closes the full-screen advert on screen.
    void closeAdvert();
    // A replayed log's events due by the coming frame, pressed (or closed) as the player did;
    // `done` of them were handed on before. Returns how many are done now.
    std::size_t pressReplayed(const std::vector<LoggedInput>& events, std::size_t done);
    // After each frame: the lines told in it, if any (a battle's: its summary and card lines,
    // once, in the frame the game is over).
    [[nodiscard]] std::optional<std::string> afterFrame();
    // The run's first game is over (for a run through the screens: its battle has ended).
    [[nodiscard]] bool gameOver() const;
    [[nodiscard]] int presses() const;
    // Games ended so far (a battle's run has one once it is over).
    [[nodiscard]] int gamesEnded() const;
    // Every line told so far, each ending in a newline.
    [[nodiscard]] const std::string& told() const { return told_; }

    [[nodiscard]] std::string logText() const;
    bool save(const std::string& path, std::string& error) const;
    // Where a saved replay goes by default: the data folder's replays/, one file per save.
    [[nodiscard]] static std::string defaultReplayPath();

private:
    fc::World& world_;
    LogGame game_;
    InputLog log_;
    GameWatch watch_;                 // a battle the command line names
    std::optional<LoopWatch> loop_;   // a run from start-up through the screens
    bool over_ = false;
    std::string told_;
};

}   // namespace frontend
