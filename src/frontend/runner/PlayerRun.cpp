/*
 * Keeps one world's play as an input log and tells how it went. Input enters through press() and
 * closeAdvert(), which log it for the coming frame before passing it to the world. After each
 * world frame, afterFrame() gathers the new lines and notes whether a game has ended. When no
 * battle is named, loop_ supplies those lines and counts; otherwise watch_ does.
 */
#include "frontend/runner/PlayerRun.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>

#include "app/SaveManager.h"
#include "frontend/runner/HeadlessRunner.h"
#include "platform/SqliteStore.h"

namespace frontend {

PlayerRun::PlayerRun(const Options& options, fc::World& world, const std::string& source, int game)
    : world_(world), game_(logGameOf(options, source)), watch_(game, options.seed, options.battle) {
    // One object covers one world, so the header says one game even when options.games is larger;
    // press() and closeAdvert() file their events under game 1 to match.
    game_.games = 1;
    if (options.battle.empty()) loop_.emplace(world, options.seed);
    // A first run replays as one, a later run with the unlocks the player had.
    if (SaveManager* save = SaveManager::Instance.get().get(); save && SaveManager::notFirstGame)
        game_.savedUnlocks = save->state.charOpen;
}

void PlayerRun::press(const fc::InputEvent& e) {
    log_.add(1, world_.frameCount() + 1, e);
    watch_.pressed(e);
    if (loop_) loop_->pressed(e);
    queueLogged(world_, e);
}

void PlayerRun::closeAdvert() {
    log_.addAdvertClosed(1, world_.frameCount() + 1);
    closeShownAdvert(world_);
}

std::size_t PlayerRun::pressReplayed(const std::vector<LoggedInput>& events, std::size_t done) {
    // Stops at the first event still ahead, so the events must be in frame order. After 11 frames,
    // those for frame 12 or earlier go in now and one for 13 waits.
    for (; done < events.size() && events[done].frame <= upcomingFrame(); ++done) {
        if (events[done].advertClosed) closeAdvert();
        else press(events[done].event);
    }
    return done;
}

std::optional<std::string> PlayerRun::afterFrame() {
    std::string lines;
    if (loop_) {
        loop_->afterFrame(world_, [&](const std::string& line) { lines += (lines.empty() ? "" : "\n") + line; });
        over_ = loop_->gamesEnded() > 0;
        // a replay plays the games ended when the log was saved (at least the first)
        game_.games = std::max(1, loop_->gamesEnded());
    } else if (!over_ && watch_.afterFrame(world_)) {
        // Set before the summary is built and checked above, so later frames don't tell it again.
        over_ = true;
        const GameSummary s = watch_.summary(world_, 0);
        lines = s.card.empty() ? s.line() : s.line() + "\n" + s.card;
    }
    if (lines.empty()) return std::nullopt;
    // The kept copy gets a final newline that the returned text lacks.
    told_ += lines + "\n";
    return lines;
}

bool PlayerRun::gameOver() const { return over_; }

int PlayerRun::gamesEnded() const {
    if (loop_) return loop_->gamesEnded();
    return over_ ? 1 : 0;
}

int PlayerRun::presses() const { return loop_ ? loop_->presses() : watch_.summary(world_, 0).presses; }

std::string PlayerRun::logText() const { return log_.toText(game_.headerLine()); }

bool PlayerRun::save(const std::string& path, std::string& error) const {
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    return log_.writeFile(path, game_.headerLine(), error);
}

std::string PlayerRun::defaultReplayPath() {
    const std::filesystem::path saveFile = fc::SqliteStore::defaultPath();
    // A save file at /data/save.db gives /data/replays; with no default path, the working
    // directory is used.
    const std::filesystem::path folder =
        saveFile.empty() ? std::filesystem::path(".") : saveFile.parent_path() / "replays";
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    char name[64];
    std::strftime(name, sizeof name, "replay-%Y%m%d-%H%M%S.log", std::localtime(&now));
    return (folder / name).string();
}

}   // namespace frontend
