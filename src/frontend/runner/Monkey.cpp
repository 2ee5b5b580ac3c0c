#include "frontend/runner/Monkey.h"

#include <cmath>
#include <cstdio>

#include "battle/HealthBarScript.h"
#include "battle/PlayerTurnScript.h"
#include "content/BattleStart.h"
#include "frontend/runner/HeadlessRunner.h"
#include "frontend/runner/InputLog.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace frontend {

namespace {

constexpr float kScreenWidth = 1280, kScreenHeight = 720;
constexpr float kGaugeMax = 100;
constexpr int kDefaultFrames = 10 * 60 * 30;   // ten minutes at 30 frames a second
// Health and gauges are floats holding whole numbers; a hair of rounding is not a fault.
constexpr float kSlack = 0.5f;

bool within(float v, float low, float high) { return std::isfinite(v) && v >= low - kSlack && v <= high + kSlack; }

std::uint64_t mix(std::uint64_t h, std::uint64_t v) { return (h ^ v) * 0x100000001b3ull; }

}  // namespace

Monkey::Monkey(std::uint64_t seed) : random_(seed * 2654435761ull + 17) {}

std::optional<fc::InputEvent> Monkey::decide(fc::World&) {
    if (framesToWait_ > 0) {
        --framesToWait_;
        return std::nullopt;
    }
    // The thumb rests between a frame and about two seconds, mostly a fraction of a second.
    framesToWait_ = random_.range(0, 4) == 0 ? random_.range(10, 60) : random_.range(0, 12);
    if (holding_) {
        holding_ = false;
        return fc::InputEvent{fc::InputKind::PointerUp, heldAt_};
    }
    const fc::Vec2 at{random_.rangeFloat(0, kScreenWidth - 1), random_.rangeFloat(0, kScreenHeight - 1)};
    const int what = random_.range(0, 100);
    if (what < 3) return fc::InputEvent{fc::InputKind::BackKey, {}};
    ++presses_;
    if (what < 15) {
        holding_ = true;
        heldAt_ = at;
        return fc::InputEvent{fc::InputKind::PointerDown, at};
    }
    return fc::InputEvent{fc::InputKind::Tap, at};
}

std::optional<std::string> InvariantWatch::check(fc::World& world, double frameSeconds) {
    if (fc::Log::contentFaultCount() > 0) return "a content fault was logged";
    if (auto broken = ranges()) return broken;
    if (auto broken = partners(world)) return broken;
    if (auto broken = deadButFighting(frameSeconds)) return broken;
    return stuck(world, frameSeconds);
}

std::optional<std::string> InvariantWatch::ranges() {
    using H = HealthBarScript;
    const int state = PlayerTurnScript::playState;
    if (state != 0 && state != 1 && state != 2 && state != 3 && state != 5)
        return "playState is " + std::to_string(state) + ", expected 0, 1, 2, 3 or 5";
    if (H::playerHealth > 0 && !within(H::pCurrentHealth, 0, H::playerHealth))
        return "player health " + std::to_string(H::pCurrentHealth.get()) + " outside 0.." + std::to_string(H::playerHealth.get());
    if (H::enemyHealth > 0 && !within(H::eCurrentHealth, 0, H::enemyHealth))
        return "enemy health " + std::to_string(H::eCurrentHealth.get()) + " outside 0.." + std::to_string(H::enemyHealth.get());
    // A hit can fill a special gauge past 100 late in a frame; the health bars cap it in their
    // next update, so one frame over the top is how it works, two are a fault.
    const bool playerOver = H::playerGauge > kGaugeMax + kSlack, enemyOver = H::enemyGauge > kGaugeMax + kSlack;
    const bool overTwice = (playerOver && playerGaugeWasOver_) || (enemyOver && enemyGaugeWasOver_);
    playerGaugeWasOver_ = playerOver;
    enemyGaugeWasOver_ = enemyOver;
    if (!within(H::playerGauge, 0, playerOver ? H::playerGauge.get() : kGaugeMax) || (playerOver && overTwice))
        return "player gauge " + std::to_string(H::playerGauge.get()) + " outside 0..100";
    if (!within(H::enemyGauge, 0, enemyOver ? H::enemyGauge.get() : kGaugeMax) || (enemyOver && overTwice))
        return "enemy gauge " + std::to_string(H::enemyGauge.get()) + " outside 0..100";
    if (H::partnerFillGauge > 0 && !within(H::fillerPartner, 0, H::partnerFillGauge))
        return "partner gauge " + std::to_string(H::fillerPartner.get()) + " outside 0.." + std::to_string(H::partnerFillGauge.get());
    return std::nullopt;
}

std::optional<std::string> InvariantWatch::partners(const fc::World& world) const {
    const fc::GameObject* container = world.find("PartnerCharContainer");
    if (!container) return std::nullopt;
    int standing = 0;
    for (const fc::GameObject* child : container->children())
        if (!child->isDestroyPending()) ++standing;
    if (standing > 1) return std::to_string(standing) + " partners stand in the partner container";
    return std::nullopt;
}

std::optional<std::string> InvariantWatch::deadButFighting(double frameSeconds) {
    using H = HealthBarScript;
    const bool battleOn = PlayerTurnScript::Gamestarted && PlayerTurnScript::playState != PlayState::kNoBattle && !H::gameEnds;
    playerAtZero_ = battleOn && H::playerHealth > 0 && H::pCurrentHealth <= 0 ? playerAtZero_ + frameSeconds : 0;
    enemyAtZero_ = battleOn && H::enemyHealth > 0 && H::eCurrentHealth <= 0 ? enemyAtZero_ + frameSeconds : 0;
    if (playerAtZero_ > kDeadButFightingSeconds) return "the player has stood at 0 health for 20 s and the battle goes on";
    if (enemyAtZero_ > kDeadButFightingSeconds) return "the enemy has stood at 0 health for 20 s and the battle goes on";
    return std::nullopt;
}

std::optional<std::string> InvariantWatch::stuck(fc::World& world, double frameSeconds) {
    fc::tappableWidgets(world, tappable_);
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (const fc::TapCandidate& c : tappable_) h = mix(h, reinterpret_cast<std::uintptr_t>(c.widget));
    h = mix(h, static_cast<std::uint64_t>(PlayerTurnScript::playState + 8));
    h = mix(h, static_cast<std::uint64_t>(HealthBarScript::pCurrentHealth + HealthBarScript::eCurrentHealth * 7));
    h = mix(h, static_cast<std::uint64_t>(world.timeScale() * 100));
    if (h != lastFingerprint_) {
        lastFingerprint_ = h;
        unchanged_ = 0;
        return std::nullopt;
    }
    unchanged_ += frameSeconds;
    if (unchanged_ >= kStuckSeconds)
        return tappable_.empty() ? "nothing to tap and nothing changing for 60 s" : "taps changing nothing for 60 s";
    return std::nullopt;
}

namespace {

struct MonkeyRun {
    std::optional<std::string> broken;
    double seconds = 0;
    int presses = 0;
    int battlesEnded = 0;
};

MonkeyRun playMonkey(std::uint64_t seed, const Options& options) {
    fc::Log::resetContentFaults();   // each run answers for its own
    auto world = makeGameWorld(seed, options.shuffleUpdates, adNetworkModeOf(options));
    if (!options.battle.empty()) content::requestBattle(*world, options.battle);
    Monkey monkey(seed);
    InvariantWatch watch;
    MonkeyRun run;
    bool ended = false;
    const int frames = options.frames.value_or(kDefaultFrames);
    for (int f = 0; f < frames && !run.broken; ++f) {
        if (auto e = monkey.decide(*world)) queueLogged(*world, *e);
        world->frame(kFrameTime);
        run.broken = watch.check(*world, kFrameTime);
        if (HealthBarScript::gameEnds && !ended) ++run.battlesEnded;
        ended = HealthBarScript::gameEnds;
    }
    run.seconds = static_cast<double>(world->frameCount()) * kFrameTime;
    run.presses = monkey.presses();
    return run;
}

}  // namespace

int runMonkey(const Options& options) {
    // The game's own log stays quiet; content faults still show.
    fc::Log::setSink([](std::string_view line) {
        if (line.rfind("content fault", 0) == 0) std::printf("%.*s\n", static_cast<int>(line.size()), line.data());
    });
    int status = 0;
    for (int k = 1; k <= options.games; ++k) {
        const std::uint64_t seed = options.seed + static_cast<std::uint64_t>(k - 1);
        const MonkeyRun run = playMonkey(seed, options);
        if (run.broken) {
            std::printf("monkey %d: broken after %.1f s: %s, seed %llu\n", k, run.seconds, run.broken->c_str(),
                        static_cast<unsigned long long>(seed));
            status = 4;
        } else {
            std::printf("monkey %d: ok, %.1f s, %d presses, %d battles ended, seed %llu\n", k, run.seconds, run.presses,
                        run.battlesEnded, static_cast<unsigned long long>(seed));
        }
        std::fflush(stdout);
    }
    fc::Log::useStdout();
    return status;
}

}  // namespace frontend
