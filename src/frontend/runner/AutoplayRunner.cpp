#include "frontend/runner/AutoplayRunner.h"

#include <array>
#include <cstdio>

#include "app/OpenedCharScript.h"
#include "app/SaveManager.h"
#include "battle/HealthBarScript.h"
#include "battle/PlayerStat.h"
#include "battle/PlayerTurnScript.h"
#include "content/BattleOutcome.h"
#include "content/BattleStart.h"
#include "content/CharacterStats.h"
#include "frontend/runner/Autoplayer.h"
#include "frontend/runner/BattleTally.h"
#include "frontend/runner/HeadlessRunner.h"
#include "frontend/runner/LoopWatch.h"
#include "frontend/runner/StateHash.h"
#include "platform/Log.h"
#include "platform/MemoryStore.h"
#include "platform/ReferenceScreen.h"
#include "platform/SqliteStore.h"
#include "platform/Ui.h"
#include "selection/CharSpaceScript.h"
#include "selection/Roster.h"

namespace frontend {

namespace {

// A negative pick falls back to character 0, so the table is not indexed below its start.
std::string nameOfPick(int pick) { return std::string(content::characterStats(pick < 0 ? 0 : pick).displayName); }

// The type (1..5) of the character of this name, 0 when none has it.
int typeOfName(const std::string& name) {
    for (int pick = 0; pick < content::kCharacterCount; ++pick)
        if (content::characterStats(pick).displayName == name) return content::characterStats(pick).Type;
    return 0;
}

// One row of the balance report (the --stats columns, in order).
std::string statsRow(const GameSummary& s, int main, int partner, const std::string& fusion, const BattleTally& tally,
                     const Options& options) {
    // With a single enemy find gives npos, so the first substr takes the whole text and the second
    // name stays empty; "A+B" gives A and B.
    const std::size_t plus = s.enemies.find('+');
    const std::string enemy1 = s.enemies.substr(0, plus);
    const std::string enemy2 = plus == std::string::npos ? "" : s.enemies.substr(plus + 1);
    const char* result = s.end == GameEnd::Win ? "win" : s.end == GameEnd::Loss ? "loss" : "stall";
    char numbers[64];
    // Fills two columns at once: 83.26 seconds and 41 presses become "83.3,41".
    std::snprintf(numbers, sizeof numbers, "%.1f,%d", s.seconds, s.presses);
    char skill[16] = "default";
    if (options.skill) std::snprintf(skill, sizeof skill, "%.2f", *options.skill);
    // Fields are joined without quoting, so a name or fusion text must not contain a comma.
    return "stats: " + std::to_string(s.seed) + "," + std::to_string(s.game) + "," + nameOfPick(main) + "," +
           nameOfPick(partner) + "," + enemy1 + "," + enemy2 + "," + fusion + "," + result + "," + numbers + "," +
           tally.csv() + "," + skill + "," + std::to_string(content::characterStats(main).Type) + "," +
           std::to_string(typeOfName(enemy1));
}

}   // namespace

AutoplaySkill skillOf(const Options& options) {
    AutoplaySkill skill = options.skill ? AutoplaySkill::at(*options.skill) : AutoplaySkill{};
    // Applied after the skill level, so the option overrides the level's own choice; other text
    // leaves that choice alone.
    if (options.partnerCalls == "always") skill.partnerCalls = PartnerCalls::Always;
    if (options.partnerCalls == "never") skill.partnerCalls = PartnerCalls::Never;
    if (options.partnerCalls == "special") skill.partnerCalls = PartnerCalls::Special;
    return skill;
}

GameSummary playGame(int game, std::uint64_t seed, const Options& options, const InputLog* replay, InputLog* record,
                     const AutoplayLimits& limits) {
    // A run in the window kept its save record and waited for the player to close its adverts.
    auto world = makeGameWorld(seed, options.shuffleUpdates, adNetworkModeOf(options), options.replayOfWindow,
                               servicesOf(options));
    content::requestBattle(*world, options.battle);
    Autoplayer player(seed, skillOf(options));
    player.playLikeAPerson(options.human);
    GameWatch watch(game, seed, options.battle);
    BattleTally tally;

    const std::vector<LoggedInput>* script = replay ? &replay->game(game) : nullptr;
    std::size_t next = 0;
    int lastPlayState = PlayerTurnScript::playState;
    std::uint64_t lastChange = 0, drawStart = 0;
    const auto maxFrames = static_cast<std::uint64_t>(limits.maxBattleSeconds / kFrameTime);
    const auto stallFrames = static_cast<std::uint64_t>(limits.stallSeconds / kFrameTime);
    const auto drawFrames = static_cast<std::uint64_t>(limits.drawSeconds / kFrameTime);

    for (;;) {
        // This frame's input, from the replay or the autoplayer.
        const std::uint64_t upcoming = world->frameCount() + 1;
        if (script) {
            next = replayDue(*world, *script, next, [&](const fc::InputEvent& e) { watch.pressed(e); });
        } else if (auto e = player.decide(*world)) {
            queueLogged(*world, *e);
            watch.pressed(*e);
            if (record) record->add(game, upcoming, *e);
        }
        world->frame(gameFrameTime(*world, options.replayOfWindow));
        if (!watch.inCardDraw()) tally.afterFrame();
        if (watch.afterFrame(*world)) break;

        const std::uint64_t f = world->frameCount();
        if (PlayerTurnScript::playState != lastPlayState) {
            lastPlayState = PlayerTurnScript::playState;
            lastChange = f;
        }
        // A card draw after a win that is not over in time is a stall as well.
        if (watch.inCardDraw()) {
            if (drawStart == 0) drawStart = f;
            if (f - drawStart >= drawFrames) break;
        } else if (f - lastChange >= stallFrames || f >= maxFrames) {
            break;
        }
    }
    GameSummary s = watch.summary(*world, watch.inCardDraw() ? PlayerTurnScript::playState.get() : lastPlayState);
    if (!script) s.presses = player.presses();
    if (options.stats) s.stats = statsRow(s, options.battle[0], options.battle[1], "", tally, options);
    world.reset();
    return s;
}

namespace {

// The screen a person is looking at, for a stall report: the first of these that shows.
std::string screenShown(fc::World& world) {
    for (const char* name :
         {"NoticePanel", "PauseMenu", "GalleryPanel", "WhatsNewPanel", "FusionPage", "PartnerSelection", "MissionPage1",
          "MissionPage2", "MissionPage3", "YouWin", "MainMenu"}) {
        const fc::GameObject* o = world.find(name);
        if (o && o->activeInHierarchy()) return name;
    }
    return PlayerTurnScript::playState != PlayState::kNoBattle
               ? "battle (playState " + std::to_string(PlayerTurnScript::playState) + ")"
               : "selection stage";
}

// What a person could tell apart from one moment to the next: the battle phase, the picks and what
// can be tapped. While it stays the same nothing advances.
class Progress {
public:
    bool changed(fc::World& world) {
        fc::tappableWidgets(world, candidates_);
        searchedAt_ = world.frameCount();
        StateHash hash;
        // Only the slot numbers count, so a button that merely moves or changes its label is no
        // progress.
        for (const auto& c : candidates_) hash.mix(c.widget->slotIndex());
        // (offsets keep the three apart from each other and from the widgets' slots)
        hash.mix(static_cast<std::uint64_t>(PlayerTurnScript::playState.get()) + 16);
        // The offset also keeps a pick of -1 from wrapping to a huge number: it becomes 63.
        hash.mix(static_cast<std::uint64_t>(CharSpaceScript::charPickNumber.get()) + 64);
        hash.mix(static_cast<std::uint64_t>(CharSpaceScript::partnerPickNumber.get()) + 64);
        const bool moved = hash.value() != last_;
        // Stored on every call, so the comparison is with the previous call alone. Switching back
        // and forth between two screens counts as progress each time.
        last_ = hash.value();
        return moved;
    }

    // The tap search of the last call, while the world has not run a frame since (so it is what a
    // search now would find); else null.
    [[nodiscard]] const std::vector<fc::TapCandidate>* searchOf(const fc::World& world) const {
        // The pointer leads to the buffer that changed() refills, so it must be used before the
        // next call.
        return world.frameCount() == searchedAt_ ? &candidates_ : nullptr;
    }

private:
    std::vector<fc::TapCandidate> candidates_;
    // Matches no real frame, so searchOf returns null until the first search.
    std::uint64_t searchedAt_ = UINT64_MAX;
    std::uint64_t last_ = 0;
};

// The whole game, game after game, one frame at a time: this frame's input (the replay's or the
// autoplayer's), the game's frame, what the watch saw in it, then a stall or the end of a game.
class WholeGameLoop {
public:
    WholeGameLoop(const Options& options, const InputLog* replay, InputLog* record, const LineSink& emit,
                  const AutoplayLimits& limits)
        // A run in the window kept its save record and waited for the player to close its adverts.
        : options_(options),
          world_(makeGameWorld(options.seed, options.shuffleUpdates, adNetworkModeOf(options), options.replayOfWindow,
                               servicesOf(options))),
          player_(options.seed, skillOf(options)),
          watch_(*world_, options.seed),
          script_(replay ? &replay->game(1) : nullptr),
          record_(record),
          emit_(emit),
          stallFrames_(static_cast<std::uint64_t>(limits.screenStallSeconds / kFrameTime)),
          maxFrames_(static_cast<std::uint64_t>(limits.maxBattleSeconds / kFrameTime)),
          lastProgress_(world_->frameCount()) {
        player_.playScreens(true);
        player_.playLikeAPerson(options.human);
    }

    // The run's exit status: a stall's 3, what a person met, or 0.
    int run() {
        while (watch_.gamesEnded() < options_.games) {
            takeInput();
            world_->frame(gameFrameTime(*world_, options_.replayOfWindow));
            const bool ended = watchFrame();
            if (stalled(ended)) {
                emit_(watch_.stall(*world_, screenShown(*world_)).line());
                emitStats();
                return 3;
            }
            if (ended) finishGame();
        }
        return personMet_ ? kExitPersonMet : 0;
    }

private:
    // The presses of the frame to come, from the replay or the autoplayer (recorded when asked).
    void takeInput() {
        const std::uint64_t upcoming = world_->frameCount() + 1;
        if (script_) {
            next_ = replayDue(*world_, *script_, next_, [&](const fc::InputEvent& e) { watch_.pressed(e); });
        } else if (auto e = player_.decide(*world_, progress_.searchOf(*world_))) {
            queueLogged(*world_, *e);
            watch_.pressed(*e);
            if (record_) record_->add(1, upcoming, *e);
        }
    }

    // The lines of what happened in the frame, what a person met in it, and the battle's tally;
    // true when a game ended in it.
    bool watchFrame() {
        const bool fighting = watch_.battleStarted();
        const int game = watch_.gamesEnded() + 1;
        const bool ended = watch_.afterFrame(*world_, emit_);
        for (const std::string& met : player_.takeWhatAPersonMet()) {
            emit_("game " + std::to_string(game) + ": a person met " + met + ", seed " + std::to_string(options_.seed));
            personMet_ = true;
        }
        if (fighting || watch_.battleStarted()) tally_.afterFrame();
        return ended;
    }

    // Nothing a person could tell apart has changed for too long, or the game has gone on too long.
    bool stalled(bool ended) {
        const std::uint64_t f = world_->frameCount();
        if (progress_.changed(*world_)) lastProgress_ = f;
        return !ended && (f - lastProgress_ >= stallFrames_ || f - watch_.gameStartFrame() >= maxFrames_);
    }

    void finishGame() {
        emitStats();
        tally_ = {};
        lastProgress_ = world_->frameCount();
    }

    void emitStats() {
        const LoopGame& g = watch_.lastGame();
        if (options_.stats) emit_(statsRow(g.summary, g.main, g.partner, g.fusion, tally_, options_));
    }

    const Options& options_;
    std::unique_ptr<fc::World> world_;
    Autoplayer player_;
    LoopWatch watch_;
    Progress progress_;
    BattleTally tally_;
    const std::vector<LoggedInput>* script_;
    std::size_t next_ = 0;
    InputLog* record_;
    const LineSink& emit_;
    const std::uint64_t stallFrames_, maxFrames_;
    std::uint64_t lastProgress_;
    bool personMet_ = false;
};

}   // namespace

int playLoop(const Options& options, const InputLog* replay, InputLog* record, const LineSink& emit,
             const AutoplayLimits& limits) {
    return WholeGameLoop(options, replay, record, emit, limits).run();
}

int runAutoplay(const Options& given) {
    Options options = given;
    std::optional<InputLog> replay;
    if (options.replayLog) {
        replay = *options.replayLog;   // main() read it and took its game
    } else if (!options.replay.empty()) {
        std::string error;
        replay = InputLog::readFile(options.replay, fc::kReferenceScreen.width, fc::kReferenceScreen.height, error);
        // A recorded log plays its own game; one written by hand plays the flags' game.
        if (!replay ||
            (replay->recordedIn() && !takeGameFromLog(options, *replay->recordedIn(), options.replay, error))) {
            std::fprintf(stderr, "fuseclash: %s\n", error.c_str());
            return 2;
        }
    }
    InputLog record;
    // The game's own log stays quiet in a soak run; content faults still show.
    if (!options.log) options.log = contentFaultsOnStdout();
    int status = 0;
    InputLog* recording = options.record.empty() ? nullptr : &record;
    if (options.battle.empty()) {
        status = playLoop(options, replay ? &*replay : nullptr, recording, [](const std::string& line) {
            std::printf("%s\n", line.c_str());
            std::fflush(stdout);
        });
    }
    for (int k = 1; options.battle.size() > 0 && k <= options.games; ++k) {
        const GameSummary s = playGame(k, options.seed + static_cast<std::uint64_t>(k - 1), options,
                                       replay ? &*replay : nullptr, options.record.empty() ? nullptr : &record);
        std::printf("%s\n", s.line().c_str());
        if (!s.card.empty()) std::printf("%s\n", s.card.c_str());
        if (!s.stats.empty()) std::printf("%s\n", s.stats.c_str());
        std::fflush(stdout);
        if (s.end == GameEnd::Stall) status = 3;
    }
    if (!options.record.empty()) {
        std::string error;
        if (!record.writeFile(options.record, logGameOf(options, "autoplay").headerLine(), error)) {
            std::fprintf(stderr, "fuseclash: %s\n", error.c_str());
            return 2;
        }
    }
    return withSaveStatus(options, withContentFaultStatus(*options.log, status));
}

}   // namespace frontend
