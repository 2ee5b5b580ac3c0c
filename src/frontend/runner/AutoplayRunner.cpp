#include "frontend/runner/AutoplayRunner.h"

#include <cstdio>

#include "battle/HealthBarScript.h"
#include "battle/PlayerStat.h"
#include "battle/PlayerTurnScript.h"
#include "content/BattleStart.h"
#include "frontend/runner/Autoplayer.h"
#include "frontend/runner/CardDrawWatch.h"
#include "frontend/runner/HeadlessRunner.h"
#include "platform/Log.h"

namespace frontend {

std::string GameSummary::line() const {
    char buf[256];
    if (end == GameEnd::Stall) {
        std::snprintf(buf, sizeof buf, "game %d: stall at playState %d after %.1f s, seed %llu", game, stallPlayState, seconds,
                      static_cast<unsigned long long>(seed));
    } else {
        std::snprintf(buf, sizeof buf, "game %d: %s vs %s in %.1f s game time, %d presses, seed %llu", game,
                      end == GameEnd::Win ? "win" : "loss", enemies.c_str(), seconds, presses,
                      static_cast<unsigned long long>(seed));
    }
    return buf;
}

GameSummary playGame(int game, std::uint64_t seed, const Options& options, const InputLog* replay, InputLog* record,
                     const AutoplayLimits& limits) {
    auto world = makeGameWorld(seed, options.shuffleUpdates, adNetworkModeOf(options));
    content::requestBattle(options.battle);
    Autoplayer player(seed);
    GameSummary s;
    s.game = game;
    s.seed = seed;

    const std::vector<LoggedInput>* script = replay ? &replay->game(game) : nullptr;
    std::size_t next = 0;
    int lastPlayState = PlayerTurnScript::playState;
    std::uint64_t lastChange = 0;
    std::string enemy1, enemy2;
    const auto maxFrames = static_cast<std::uint64_t>(limits.maxBattleSeconds / kFrameTime);
    const auto stallFrames = static_cast<std::uint64_t>(limits.stallSeconds / kFrameTime);

    // One frame, with this frame's input from the replay or the autoplayer.
    auto step = [&] {
        const std::uint64_t upcoming = world->frameCount() + 1;
        if (script) {
            while (next < script->size() && (*script)[next].frame <= upcoming) {
                const fc::InputEvent& e = (*script)[next++].event;
                if (e.kind == fc::InputKind::Tap || e.kind == fc::InputKind::PointerDown) s.presses++;
                queueLogged(*world, e);
            }
        } else if (auto e = player.decide(*world)) {
            world->input().queueTap(e->position);
            if (record) record->add(game, upcoming, *e);
        }
        world->frame(kFrameTime);
    };

    for (;;) {
        step();

        // The enemies' names are published once the fighters know their roles.
        if (enemy1.empty()) enemy1 = PlayerStat::enemy1Name.get();
        if (enemy2.empty() && options.battle.size() > 3) enemy2 = PlayerStat::enemy2Name.get();

        const std::uint64_t f = world->frameCount();
        if (HealthBarScript::gameEnds) {
            s.end = (PlayerTurnScript::gameResult == 2 || !PlayerTurnScript::gameNotOver) ? GameEnd::Loss : GameEnd::Win;
            break;
        }
        if (PlayerTurnScript::playState != lastPlayState) {
            lastPlayState = PlayerTurnScript::playState;
            lastChange = f;
        }
        if (f - lastChange >= stallFrames || f >= maxFrames) {
            s.end = GameEnd::Stall;
            s.stallPlayState = lastPlayState;
            break;
        }
    }
    // A win opens the card draw 3 s later: played through to its end, never waiting on an advert.
    if (s.end == GameEnd::Win) {
        CardDrawWatch draw;
        const auto drawFrames = static_cast<std::uint64_t>(limits.drawSeconds / kFrameTime);
        for (std::uint64_t f = 0; f < drawFrames && s.card.empty(); ++f) {
            step();
            if (auto line = draw.afterFrame(*world)) s.card = *line;
        }
        if (s.card.empty()) {
            s.end = GameEnd::Stall;
            s.stallPlayState = PlayerTurnScript::playState;
        }
    }
    if (!script) s.presses = player.presses();
    s.seconds = static_cast<double>(world->frameCount()) * kFrameTime;
    if (enemy1.empty()) enemy1 = "pick " + std::to_string(options.battle.size() > 2 ? options.battle[2] : -1);
    s.enemies = enemy1;
    if (options.battle.size() > 3) s.enemies += "+" + (enemy2.empty() ? "pick " + std::to_string(options.battle[3]) : enemy2);
    return s;
}

int runAutoplay(const Options& given) {
    Options options = given;
    std::optional<InputLog> replay;
    if (!options.replay.empty()) {
        std::string error;
        replay = InputLog::readFile(options.replay, 1280, 720, error);
        // A recorded log plays its own game; one written by hand plays the flags' game.
        if (!replay || (replay->recordedIn() && !takeGameFromLog(options, *replay->recordedIn(), options.replay, error))) {
            std::fprintf(stderr, "fuseclash: %s\n", error.c_str());
            return 2;
        }
    }
    if (options.battle.empty()) {
        std::fprintf(stderr, "fuseclash: --autoplay needs --battle MAIN,PARTNER,ENEMY1[,ENEMY2]\n");
        return 2;
    }
    InputLog record;
    // The game's own log stays quiet in a soak run; content faults still show.
    fc::Log::setSink([](std::string_view line) {
        if (line.rfind("content fault", 0) == 0) std::printf("%.*s\n", static_cast<int>(line.size()), line.data());
    });
    int status = 0;
    for (int k = 1; k <= options.games; ++k) {
        const GameSummary s = playGame(k, options.seed + static_cast<std::uint64_t>(k - 1), options, replay ? &*replay : nullptr,
                                       options.record.empty() ? nullptr : &record);
        std::printf("%s\n", s.line().c_str());
        if (!s.card.empty()) std::printf("%s\n", s.card.c_str());
        std::fflush(stdout);
        if (s.end == GameEnd::Stall) status = 3;
    }
    fc::Log::useStdout();
    if (!options.record.empty()) {
        std::string error;
        if (!record.writeFile(options.record, logGameOf(options, "autoplay").headerLine(), error)) {
            std::fprintf(stderr, "fuseclash: %s\n", error.c_str());
            return 2;
        }
    }
    return status;
}

}  // namespace frontend
