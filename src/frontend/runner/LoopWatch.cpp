/*
 * Follows a run frame by frame and turns changes in global game state into report lines and one
 * summary per game. Presses are counted as they arrive; after each frame, picks, unlocks and the
 * battle outcome are compared with what was last seen, and a change is emitted once. A game runs
 * from the end of the previous one, so selection time and presses count towards the battle they
 * lead to. Its record is filled in current_ and moves to last_ when it ends.
 */
#include "frontend/runner/LoopWatch.h"

#include "app/SaveManager.h"
#include "battle/PlayerStat.h"
#include "battle/PlayerTurnScript.h"
#include "content/BattleOutcome.h"
#include "content/CharacterStats.h"
#include "frontend/runner/HeadlessRunner.h"
#include "selection/CharSpaceScript.h"
#include "selection/Roster.h"

namespace frontend {

namespace {
// A negative pick is looked up as 0, so nameOf(-1) and nameOf(0) give the same name.
std::string nameOf(int pick) { return std::string(content::characterStats(pick < 0 ? 0 : pick).displayName); }
}   // namespace

// An outcome already decided at construction sets wasOver_, so it isn't taken for the end of a
// game.
LoopWatch::LoopWatch(const fc::World& world, std::uint64_t seed)
    : seed_(seed),
      start_(world.frameCount()),
      picking_(PlayerTurnScript::playState == PlayState::kNoBattle),
      wasOver_(content::battleOutcome() != content::BattleOutcome::Running) {}

void LoopWatch::pressed(const fc::InputEvent& e) {
    if (isPress(e)) presses_++;
}

bool LoopWatch::isOwned(int galleryNumber) {
    // an unlock counts once the save record holds it
    const SaveManager* save = SaveManager::Instance.get().get();
    return save && save->IsCharOwned(galleryNumber);
}

void LoopWatch::noteScreens(const LineSink& emit) {
    // what the save record held at start-up is no news
    if (!primed_) {
        lastMain_ = CharSpaceScript::charPickNumber;
        for (int k = 1; k <= OpenedCharScript::kGalleryCount; ++k) open_[static_cast<std::size_t>(k)] = isOwned(k);
        primed_ = true;
        return;
    }
    const int main = CharSpaceScript::charPickNumber;
    if (main != lastMain_) {
        const int partner = CharSpaceScript::partnerPickNumber;
        // lastMain_ must still hold the pick from before the fusion here, which is why it is
        // updated only after this test.
        if (main == CharSpaceScript::fusionCharNumber && Roster::fusionResult(lastMain_, partner, true) == main) {
            current_.fusion = nameOf(lastMain_) + " + " + nameOf(partner) + " -> " + nameOf(main);
            emit("fusion: " + current_.fusion);
        }
        lastMain_ = main;
    }
    for (int k = 1; k <= OpenedCharScript::kGalleryCount; ++k) {
        const bool open = isOwned(k);
        if (open && !open_[static_cast<std::size_t>(k)]) emit("unlocked: " + nameOf(Roster::pickOfGalleryNumber(k)));
        open_[static_cast<std::size_t>(k)] = open;
    }
}

bool LoopWatch::afterFrame(fc::World& world, const LineSink& emit) {
    noteScreens(emit);
    if (auto card = draws_.afterFrame(world)) emit(*card);
    if (PlayerTurnScript::playState == PlayState::kNoBattle) picking_ = true;
    // picking_ demands that kNoBattle was seen since the last game ended; without it, a finished
    // battle whose playState lingers would start a second game.
    if (!started_ && picking_ && PlayerTurnScript::playState != PlayState::kNoBattle) {
        // the battle is on: the team and the enemies as they stand on stage
        started_ = true;
        current_.main = CharSpaceScript::charPickNumber;
        current_.partner = CharSpaceScript::partnerPickNumber;
        emit("team: " + nameOf(current_.main) + " + " + nameOf(current_.partner));
        current_.summary.enemies = PlayerStat::enemy1Name.get();
        if (CharSpaceScript::EnemyTotalNumber == 2) current_.summary.enemies += "+" + PlayerStat::enemy2Name.get();
    }
    const content::BattleOutcome outcome = content::battleOutcome();
    const bool decided = outcome != content::BattleOutcome::Running;
    // Only the step from running to decided ends a game, so an outcome that stays decided for many
    // frames is reported once.
    const bool ends = started_ && decided && !wasOver_;
    wasOver_ = decided;
    if (!ends) return false;
    endGame(world, outcome == content::BattleOutcome::Lost ? GameEnd::Loss : GameEnd::Win, {});
    emit(last_.summary.line());
    return true;
}

// Ends the game even if no battle had started; the team and enemies then keep their defaults.
GameSummary LoopWatch::stall(const fc::World& world, const std::string& screen) {
    endGame(world, GameEnd::Stall, screen);
    return last_.summary;
}

void LoopWatch::endGame(const fc::World& world, GameEnd end, const std::string& screen) {
    gamesEnded_++;
    GameSummary& s = current_.summary;
    s.game = gamesEnded_;
    s.seed = seed_;
    s.end = end;
    s.stallScreen = screen;
    // presses_ runs over the whole run: with 40 now and 25 at the last end, this game had 15.
    s.presses = presses_ - pressesBefore_;
    s.seconds = static_cast<double>(world.frameCount() - start_) * kFrameTime;
    last_ = current_;
    // the next game begins here
    current_ = {};
    start_ = world.frameCount();
    pressesBefore_ = presses_;
    started_ = false;
    picking_ = PlayerTurnScript::playState == PlayState::kNoBattle;
}

}   // namespace frontend
