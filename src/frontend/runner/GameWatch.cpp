/*
 * Turns the battle's shared static state into one game's result, a frame at a time. afterFrame()
 * keeps the enemies' names as they appear and moves from battle to card draw to over, or straight
 * to over on a loss, while pressed() counts input beside it. summary() can be called at any
 * moment: it completes a copy of the record, so the watch itself is unchanged, and line() formats
 * that copy.
 */
#include "frontend/runner/GameWatch.h"

#include <cstdio>

#include "battle/HealthBarScript.h"
#include "battle/PlayerStat.h"
#include "battle/PlayerTurnScript.h"
#include "frontend/runner/HeadlessRunner.h"
#include "selection/CharSpaceScript.h"

namespace frontend {

std::string GameSummary::line() const {
    char buf[256];
    // A stall names its screen when one was filled in and falls back to the play state number
    // otherwise.
    if (end == GameEnd::Stall && !stallScreen.empty()) {
        std::snprintf(buf, sizeof buf, "game %d: stall on %s after %.1f s, seed %llu", game, stallScreen.c_str(),
                      seconds, static_cast<unsigned long long>(seed));
    } else if (end == GameEnd::Stall) {
        std::snprintf(buf, sizeof buf, "game %d: stall at playState %d after %.1f s, seed %llu", game, stallPlayState,
                      seconds, static_cast<unsigned long long>(seed));
    } else {
        std::snprintf(buf, sizeof buf, "game %d: %s vs %s in %.1f s game time, %d presses, seed %llu", game,
                      end == GameEnd::Win ? "win" : "loss", enemies.c_str(), seconds, presses,
                      static_cast<unsigned long long>(seed));
    }
    return buf;
}

GameWatch::GameWatch(int game, std::uint64_t seed, std::vector<int> battle) : battle_(std::move(battle)) {
    s_.game = game;
    s_.seed = seed;
}

void GameWatch::pressed(const fc::InputEvent& e) {
    if (isPress(e)) s_.presses++;
}

bool GameWatch::afterFrame(fc::World& world) {
    // The enemies' names are published once the fighters know their roles.
    if (enemy1_.empty()) enemy1_ = PlayerStat::enemy1Name.get();
    // A game begun from the screens has the enemies of the mission chosen there.
    const bool twoEnemies = battle_.size() > 3 || (battle_.empty() && CharSpaceScript::EnemyTotalNumber == 2);
    // Each name is taken once and then kept, so later changes to the shared statics do not alter
    // the summary.
    if (enemy2_.empty() && twoEnemies) enemy2_ = PlayerStat::enemy2Name.get();
    switch (phase_) {
    case Phase::Battle:
        if (!HealthBarScript::gameEnds) return false;
        // Either sign of defeat is enough; a win needs both to deny it.
        s_.end = (PlayerTurnScript::gameResult == GameResult::kLost || !PlayerTurnScript::gameNotOver) ? GameEnd::Loss
                                                                                                       : GameEnd::Win;
        // A win opens the card draw 3 s later; the game is over once it has ended.
        phase_ = s_.end == GameEnd::Win ? Phase::CardDraw : Phase::Over;
        return phase_ == Phase::Over;
    case Phase::CardDraw:
        if (auto line = draw_.afterFrame(world)) {
            s_.card = *line;
            phase_ = Phase::Over;
        }
        return phase_ == Phase::Over;
    case Phase::Over: return true;
    }
    return true;
}

GameSummary GameWatch::summary(const fc::World& world, int stallPlayState) const {
    GameSummary s = s_;
    // A game stopped during its card draw already holds Win in `end`, so the phase decides here
    // and the stall overwrites it.
    if (phase_ != Phase::Over) {
        s.end = GameEnd::Stall;
        s.stallPlayState = stallPlayState;
    }
    // Time is derived from the frame count: 450 frames give 15.0 s.
    s.seconds = static_cast<double>(world.frameCount()) * kFrameTime;
    std::string enemy1 = enemy1_, enemy2 = enemy2_;
    // Picks are main, partner, enemies: with 4,5,6,7 and no names yet this gives "pick 6+pick 7".
    // A game without a pick list shows "pick -1".
    if (enemy1.empty()) enemy1 = "pick " + std::to_string(battle_.size() > 2 ? battle_[2] : -1);
    s.enemies = enemy1;
    if (battle_.size() > 3) s.enemies += "+" + (enemy2.empty() ? "pick " + std::to_string(battle_[3]) : enemy2);
    else if (!enemy2.empty()) s.enemies += "+" + enemy2;
    return s;
}

}   // namespace frontend
