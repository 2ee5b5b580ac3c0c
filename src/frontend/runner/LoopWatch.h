// Follows the whole game from start-up through the screens, game after game, and tells what
// happened in the lines the headless autoplay prints: `fusion: A + B -> C` when a fusion is
// accepted, `unlocked: NAME` when a gallery entry opens, `team: MAIN + PARTNER` when a battle
// starts, the game's summary line when its battle ends and, after a win, `card: ...` once the
// card draw has ended. The autoplay runner, the window and the browser use the same watch, so a
// run played by hand and its replay without a window tell the same lines.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "app/OpenedCharScript.h"
#include "frontend/runner/CardDrawWatch.h"
#include "frontend/runner/GameWatch.h"
#include "platform/Input.h"
#include "platform/World.h"

namespace frontend {

using LineSink = std::function<void(const std::string&)>;

// A game of the loop that has ended: its summary, and the team and fusion it was played with.
struct LoopGame {
    GameSummary summary;
    int main = 0, partner = 0;
    std::string fusion;   // "A + B -> C" when a fusion made the main hero, else empty
};

class LoopWatch {
public:
    // `world` was just made (and has read the save record: what it held is no news).
    LoopWatch(const fc::World& world, std::uint64_t seed);

    // A press the player made (taps and pointer downs count).
    void pressed(const fc::InputEvent& e);
    // After each frame: the lines of what happened in it go to `emit`; true when a game ended in
    // it (its summary line was the last one).
    bool afterFrame(fc::World& world, const LineSink& emit);
    // The game under way, told as a stall on `screen`; it ends with it.
    GameSummary stall(const fc::World& world, const std::string& screen);

    [[nodiscard]] int gamesEnded() const { return gamesEnded_; }
    [[nodiscard]] const LoopGame& lastGame() const { return last_; }
    // The game under way has reached its battle.
    [[nodiscard]] bool battleStarted() const { return started_; }
    [[nodiscard]] std::uint64_t gameStartFrame() const { return start_; }
    [[nodiscard]] int presses() const { return presses_; }   // in the whole run

private:
    void noteScreens(const LineSink& emit);
    void endGame(const fc::World& world, GameEnd end, const std::string& screen);
    static bool isOwned(int galleryNumber);

    std::uint64_t seed_;
    int gamesEnded_ = 0;
    int presses_ = 0;
    LoopGame current_, last_;
    std::uint64_t start_ = 0;   // the frame the game under way began after
    int pressesBefore_ = 0;     // presses of the games before it
    bool started_ = false;
    bool picking_ = false;   // a battle starts from the screens' phase 0
    bool wasOver_ = false;   // the battle's outcome was decided before this frame
    // fusions and unlocks
    bool primed_ = false;
    int lastMain_ = 0;
    std::array<bool, OpenedCharScript::kGalleryCount + 1> open_{};
    CardDrawWatch draws_;
};

}   // namespace frontend
