// The monkey: a careless thumb for soak runs. It taps random points anywhere on the screen at
// random moments (one press in four aimed at something that takes taps), sometimes holds a press or lets go of it, sometimes presses the back key, and
// after every frame checks what must hold in any game, on any screen:
//   - health within 0..its maximum, the gauges within their ranges, playState one of its values;
//   - at most one partner standing in the partner container;
//   - no fighter at 0 health whose battle goes on;
//   - no content fault;
//   - no press acts on a widget drawn beneath a layer that covers the screen, nor on any widget
//     while a full-screen advert is up;
//   - some way forward: what can be tapped, the battle phase or the screens change within 60 s;
//   - nothing a gone screen brought still drawn 2 s after it went (LeftoverWatch).
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frontend/runner/LeftoverWatch.h"
#include "frontend/runner/Options.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/Ui.h"

namespace fc {
class World;
}

namespace frontend {

// The exit status of monkey runs of which one broke an invariant other than a content fault (a
// content fault alone exits with kExitContentFault).
constexpr int kExitInvariantBroken = 4;

class Monkey {
public:
    // keepToTheBattle: the thumb leaves the pause menu's return to the main menu alone, so a
    // battle is fought to its end rather than left a few pauses in.
    explicit Monkey(std::uint64_t seed, bool keepToTheBattle = false);

    // A screen that has not changed for this long has the thumb aim every press at something that
    // takes taps, as a player looks for the way on: a pause menu's Resume among four buttons, left
    // to one press in four, was missed for a minute about once in ten thousand pauses.
    static constexpr double kAimEveryPressAfter = 20;

    // This frame's input, if the thumb comes down now; unchangedSeconds: how long the screen has
    // stood as it is.
    std::optional<fc::InputEvent> decide(fc::World& world, double unchangedSeconds = 0);
    [[nodiscard]] int presses() const { return presses_; }

private:
    fc::Vec2 randomPoint();
    fc::Vec2 aimedPoint(fc::World& world);
    bool leavesTheBattle(fc::World& world, fc::Vec2 at);

    fc::RandomStream random_;
    bool keepToTheBattle_;
    std::vector<fc::TapCandidate> tappable_;
    int framesToWait_ = 0;
    bool holding_ = false;
    fc::Vec2 heldAt_{};
    int presses_ = 0;
};

// Watches a world frame after frame for a broken invariant.
class InvariantWatch {
public:
    static constexpr double kStuckSeconds = 60;             // nothing changes: no way forward
    static constexpr double kDeadButFightingSeconds = 20;   // of game time: a fighter at 0 health, battle on
    // The last enemy at 0 health gets the finishing move, and the special that follows is how the
    // battle ends: the partner's offer and its double special, the mashing, the hero's special and
    // the death at half speed take up to about half a minute of game time. It has a bound of its own.
    static constexpr double kFinishingSeconds = 60;

    // Call after every frame; the first broken invariant, described in one line, or nothing.
    std::optional<std::string> check(fc::World& world, double frameSeconds);
    // From now on every press the world delivers is held against what is drawn when it acts.
    void watchTaps(fc::World& world);
    // What is wrong with a press acting on `acted` now: beneath a covering layer, or under a
    // full-screen advert; nothing when it is on top.
    [[nodiscard]] static std::optional<std::string> tapBeneathACover(const fc::World& world, const fc::Widget& acted);
    // Seconds nothing a player could see or tap has changed.
    [[nodiscard]] double unchangedSeconds() const { return unchanged_; }

private:
    std::optional<std::string> ranges(const fc::World& world);
    float enemyMaximum(const fc::World& world);
    std::optional<std::string> partners(const fc::World& world) const;
    std::optional<std::string> deadButFighting(double frameSeconds);
    std::optional<std::string> stuck(fc::World& world, double frameSeconds);

    bool playerGaugeWasOver_ = false, enemyGaugeWasOver_ = false;
    float enemyMeasure_ = 0, enemyCameInWith_ = 0;   // the enemy bar's measure; the most an enemy came in with
    double playerAtZero_ = 0;                        // seconds the player has stood at 0 health in a running battle
    double enemyAtZero_ = 0;
    double unchanged_ = 0;   // seconds nothing a player could see or tap has changed
    std::uint64_t lastFingerprint_ = 0;
    std::vector<fc::TapCandidate> tappable_;
    // the first press that acted beneath a cover, told by the world's tap watch
    std::shared_ptr<std::optional<std::string>> coveredTap_ = std::make_shared<std::optional<std::string>>();
    LeftoverWatch leftovers_;
};

// `--monkey`: options.games runs (seeds S, S+1, ...) of options.frames frames each (10 minutes of
// frames by default) from start-up, or from a battle when --battle is given: then each time the
// selection screens come back after the battle, the game starts afresh into that battle again.
// One line per run; exit status 4 when an invariant broke.
int runMonkey(const Options& options);

}   // namespace frontend
