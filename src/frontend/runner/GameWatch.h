// Follows one game to its end the way its summary line tells it: the result when the battle ends,
// then, after a win, how the card draw ended. The autoplay runner and the window use the same
// watch, so a run in the window and its replay without one end in the same line.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "frontend/runner/CardDrawWatch.h"
#include "platform/Input.h"
#include "platform/World.h"

namespace frontend {

enum class GameEnd { Win, Loss, Stall };

// What counts as a press in a game's summary: a tap or a pointer going down (not its release,
// the back key or an advert closed).
[[nodiscard]] inline bool isPress(const fc::InputEvent& e) {
    return e.kind == fc::InputKind::Tap || e.kind == fc::InputKind::PointerDown;
}

struct GameSummary {
    GameEnd end = GameEnd::Stall;
    int game = 1;
    std::uint64_t seed = 1;
    double seconds = 0;   // game time: frames of 1/30 s
    int presses = 0;
    int stallPlayState = 0;
    std::string stallScreen;   // the whole loop: the screen on which nothing advanced
    std::string enemies;       // "NAME" or "NAME+NAME"
    std::string card;          // after a win: how the card draw ended ("card: NAME taken", "card: kept the pair")
    std::string stats;         // the --stats row, when asked for
    [[nodiscard]] std::string line() const;
};

class GameWatch {
public:
    GameWatch(int game, std::uint64_t seed, std::vector<int> battle);
    // A press the player made (taps and pointer downs count).
    void pressed(const fc::InputEvent& e);
    // After each frame; true once the game is over: a loss, or a win and its card draw.
    bool afterFrame(fc::World& world);
    [[nodiscard]] bool inCardDraw() const { return phase_ == Phase::CardDraw; }
    // The summary as it stands after `world`'s last frame; a game not over is told as a stall.
    [[nodiscard]] GameSummary summary(const fc::World& world, int stallPlayState) const;

private:
    enum class Phase { Battle, CardDraw, Over };
    Phase phase_ = Phase::Battle;
    GameSummary s_;
    std::vector<int> battle_;
    std::string enemy1_, enemy2_;
    CardDrawWatch draw_;
};

}   // namespace frontend
