#include "frontend/runner/Monkey.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "battle/HealthBarScript.h"
#include "battle/PlayerStat.h"
#include "battle/PlayerTurnScript.h"
#include "content/BattleStart.h"
#include "frontend/runner/HeadlessRunner.h"
#include "frontend/runner/InputLog.h"
#include "frontend/runner/StateHash.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SimulatedAdNetwork.h"
#include "platform/World.h"

namespace frontend {

namespace {

constexpr float kScreenWidth = 1280, kScreenHeight = 720;
constexpr float kGaugeMax = 100;
constexpr int kDefaultFrames = 10 * 60 * 30;   // ten minutes at 30 frames a second
// One press in four is aimed at something that takes taps; the rest land anywhere. A thumb that
// only lands anywhere hits a 70 x 70 close button once in about 190 presses, so a gallery or a
// pause menu would stand for a minute now and then with its way out in plain sight.
constexpr int kAimOneIn = 4;
constexpr int kTriesElsewhere = 20;
constexpr std::size_t kNamesTold = 4;               // of the widgets a stalled screen offered
constexpr const char* kMenuButton = "MenuButton";   // the pause menu's return to the main menu
// Health and gauges are floats holding whole numbers; a hair of rounding is not a fault.
constexpr float kSlack = 0.5f;
// Frames a battle run stays on the selection screens before it relaunches: long enough for what
// the battle left behind to count as left.
constexpr int kFramesBack = static_cast<int>((LeftoverWatch::kGoneWithin + 1) * 30);

bool within(float v, float low, float high) { return std::isfinite(v) && v >= low - kSlack && v <= high + kSlack; }

// Each run's stream: the seed spread by Knuth's multiplier, and each launch a prime apart.
constexpr std::uint64_t kSeedSpread = 2654435761ull;
constexpr std::uint64_t kSeedOffset = 17;
constexpr std::uint64_t kLaunchSeedStride = 1000003;
// The thumb's rests in frames: one time in four a long one, otherwise a short one.
constexpr int kLongRestOneIn = 4;
constexpr int kLongRestFewest = 10;
constexpr int kLongRestMost = 60;
constexpr int kShortRestMost = 12;
// Of a hundred presses: the back key, then held presses; the rest are taps.
constexpr int kBackKeyShare = 3;
constexpr int kHeldShareUpTo = 15;

}   // namespace

Monkey::Monkey(std::uint64_t seed, bool keepToTheBattle)
    : random_(seed * kSeedSpread + kSeedOffset), keepToTheBattle_(keepToTheBattle) {}

fc::Vec2 Monkey::randomPoint() {
    return {random_.rangeFloat(0, kScreenWidth - 1), random_.rangeFloat(0, kScreenHeight - 1)};
}

// Somewhere on a widget that takes taps now, as a thumb aiming at a button lands; the topmost
// widget there takes it, so a button under something stays out of reach.
fc::Vec2 Monkey::aimedPoint(fc::World& world) {
    fc::tappableWidgets(world, tappable_);
    if (tappable_.empty()) return randomPoint();
    const fc::Widget& w =
        *tappable_[static_cast<std::size_t>(random_.range(0, static_cast<int>(tappable_.size())))].widget;
    const fc::Vec2 c = w.screenCentre(), half = w.screenSize() * 0.4f;
    return {random_.rangeFloat(c.x - half.x, c.x + half.x), random_.rangeFloat(c.y - half.y, c.y + half.y)};
}

// Whether a press there lands on the pause menu's way back to the main menu.
bool Monkey::leavesTheBattle(fc::World& world, fc::Vec2 at) {
    fc::tappableWidgets(world, tappable_);
    const fc::Widget* top = nullptr;   // the candidates come in drawing order: the last one there is on top
    for (const fc::TapCandidate& c : tappable_)
        if (c.widget->containsPoint(at)) top = c.widget;
    return top && top->gameObject().name == kMenuButton;
}

std::optional<fc::InputEvent> Monkey::decide(fc::World& world, double unchangedSeconds) {
    if (framesToWait_ > 0) {
        --framesToWait_;
        return std::nullopt;
    }
    // The thumb rests between a frame and about two seconds, mostly a fraction of a second.
    framesToWait_ = random_.range(0, kLongRestOneIn) == 0 ? random_.range(kLongRestFewest, kLongRestMost)
                                                          : random_.range(0, kShortRestMost);
    if (holding_) {
        holding_ = false;
        return fc::InputEvent{fc::InputKind::PointerUp, heldAt_};
    }
    const int what = random_.range(0, 100);
    const bool aimed = random_.range(0, kAimOneIn) == 0 || unchangedSeconds >= kAimEveryPressAfter;
    fc::Vec2 at = aimed ? aimedPoint(world) : randomPoint();
    for (int tries = 0; keepToTheBattle_ && leavesTheBattle(world, at); ++tries) {
        if (tries == kTriesElsewhere) return std::nullopt;   // the button fills the screen: no press now
        at = randomPoint();
    }
    if (what < kBackKeyShare) return fc::InputEvent{fc::InputKind::BackKey, {}};
    ++presses_;
    if (what < kHeldShareUpTo) {
        holding_ = true;
        heldAt_ = at;
        return fc::InputEvent{fc::InputKind::PointerDown, at};
    }
    return fc::InputEvent{fc::InputKind::Tap, at};
}

std::optional<std::string> InvariantWatch::check(fc::World& world, double frameSeconds) {
    if (world.log().contentFaultCount() > 0) return "a content fault was logged";
    if (*coveredTap_) return *coveredTap_;
    if (auto broken = ranges(world)) return broken;
    if (auto broken = partners(world)) return broken;
    // A paused battle does not go on: a fighter's 20 s at 0 health are counted in game time.
    if (auto broken = deadButFighting(frameSeconds * world.timeScale())) return broken;
    if (auto broken = leftovers_.check(world, frameSeconds)) return broken;
    return stuck(world, frameSeconds);
}

void InvariantWatch::watchTaps(fc::World& world) {
    world.input().tapWatch = [covered = coveredTap_, &world](const fc::InputEvent&, const fc::Widget& acted) {
        if (!*covered) *covered = tapBeneathACover(world, acted);
    };
}

// Held against the drawing order (what a person sees), not the tap search, and against the ad
// network's own word on what it shows.
std::optional<std::string> InvariantWatch::tapBeneathACover(const fc::World& world, const fc::Widget& acted) {
    const std::string name = acted.gameObject().name;
    if (const fc::SimulatedAdNetwork* network = builtInAdNetwork(world);
        network && network->shownAdvert().kind != fc::ShownAdvertKind::None)
        return "a tap acted on " + name + " under a full-screen advert";
    const std::vector<fc::Widget*> drawn = fc::widgetsInDrawOrder(world);
    const auto at = std::find(drawn.begin(), drawn.end(), &acted);
    if (at == drawn.end()) return "a tap acted on " + name + ", which is not drawn";
    for (auto it = at + 1; it != drawn.end(); ++it)
        if ((*it)->coversScreen)
            return "a tap acted on " + name + " beneath " + (*it)->gameObject().name + ", which covers the screen";
    return std::nullopt;
}

// The current enemy's maximum health: the bar's measure (a lone enemy's doubled health, or the
// first of two enemies' own), or the health the second of two came in with, which is its own
// template's and may be more than the first enemy's (its bar is still measured against the first).
// The second enemy's is remembered after it has left the stage (at the battle's end), since its
// health stays as it was; a new battle's measure starts afresh.
float InvariantWatch::enemyMaximum(const fc::World& world) {
    if (HealthBarScript::enemyHealth != enemyMeasure_) {
        enemyMeasure_ = HealthBarScript::enemyHealth;
        enemyCameInWith_ = 0;
    }
    if (const fc::GameObject* container = world.find("Enemy1CharContainer"))
        for (const fc::GameObject* fighter : container->children())
            if (const PlayerStat* stat = fighter->getComponentInChildren<PlayerStat>())
                enemyCameInWith_ = std::max(enemyCameInWith_, stat->Health);
    return std::max(enemyMeasure_, enemyCameInWith_);
}

std::optional<std::string> InvariantWatch::ranges(const fc::World& world) {
    using H = HealthBarScript;
    const int state = PlayerTurnScript::playState;
    if (state != PlayState::kNoBattle && state != PlayState::kPlayerAttack && state != PlayState::kPartnerOption &&
        state != PlayState::kPlayerSpecial && state != PlayState::kEnemyTurn)
        return "playState is " + std::to_string(state) + ", expected 0, 1, 2, 3 or 5";
    if (H::playerHealth > 0 && !within(H::pCurrentHealth, 0, H::playerHealth))
        return "player health " + std::to_string(H::pCurrentHealth.get()) + " outside 0.." +
               std::to_string(H::playerHealth.get());
    const float enemyMax = enemyMaximum(world);
    if (enemyMax > 0 && !within(H::eCurrentHealth, 0, enemyMax))
        return "enemy health " + std::to_string(H::eCurrentHealth.get()) + " outside 0.." + std::to_string(enemyMax);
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
        return "partner gauge " + std::to_string(H::fillerPartner.get()) + " outside 0.." +
               std::to_string(H::partnerFillGauge.get());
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
    const bool battleOn =
        PlayerTurnScript::Gamestarted && PlayerTurnScript::playState != PlayState::kNoBattle && !H::gameEnds;
    playerAtZero_ = battleOn && H::playerHealth > 0 && H::pCurrentHealth <= 0 ? playerAtZero_ + frameSeconds : 0;
    enemyAtZero_ = battleOn && H::enemyHealth > 0 && H::eCurrentHealth <= 0 ? enemyAtZero_ + frameSeconds : 0;
    if (playerAtZero_ > kDeadButFightingSeconds)
        return "the player has stood at 0 health for 20 s and the battle goes on";
    if (PlayerTurnScript::FinishingMove) {
        if (enemyAtZero_ > kFinishingSeconds)
            return "the last enemy has stood at 0 health for 60 s of its finishing move and the battle goes on";
    } else if (enemyAtZero_ > kDeadButFightingSeconds) {
        return "the enemy has stood at 0 health for 20 s and the battle goes on";
    }
    return std::nullopt;
}

std::optional<std::string> InvariantWatch::stuck(fc::World& world, double frameSeconds) {
    fc::tappableWidgets(world, tappable_);
    StateHash hash;
    for (const fc::TapCandidate& c : tappable_) hash.mix(reinterpret_cast<std::uintptr_t>(c.widget));
    hash.mix(static_cast<std::uint64_t>(PlayerTurnScript::playState.get()) + 8);
    // the two healths folded so that trading one for the other still moves
    constexpr float kEnemyHealthWeight = 7;
    hash.mix(static_cast<std::uint64_t>(HealthBarScript::pCurrentHealth +
                                        HealthBarScript::eCurrentHealth * kEnemyHealthWeight));
    hash.mix(static_cast<std::uint64_t>(world.timeScale() * 100));
    const std::uint64_t h = hash.value();
    if (h != lastFingerprint_) {
        lastFingerprint_ = h;
        unchanged_ = 0;
        return std::nullopt;
    }
    unchanged_ += frameSeconds;
    if (unchanged_ < kStuckSeconds) return std::nullopt;
    if (tappable_.empty()) return "nothing to tap and nothing changing for 60 s";
    // what stood there to tap, so that a stall tells its screen
    std::string names;
    for (std::size_t i = 0; i < tappable_.size() && i < kNamesTold; ++i)
        names += (i ? ", " : "") + tappable_[i].widget->gameObject().name;
    if (tappable_.size() > kNamesTold) names += ", ...";
    return "taps changing nothing for 60 s (" + names + ")";
}

namespace {

struct MonkeyRun {
    std::optional<std::string> broken;
    bool contentFault = false;   // a content fault was logged (it breaks the run too)
    double seconds = 0;
    int presses = 0;
    int battlesEnded = 0;
    int battlesBegun = 0;
};

// A battle run's battle is behind it once the selection screens are back: the menu after a
// loss or a return to it, the partner screen after a win.
bool backOnTheSelectionScreens(const fc::World& world) {
    for (const char* screen : {"MainMenu", "PartnerSelection"})
        if (const fc::GameObject* o = world.find(screen); o && o->activeInHierarchy()) return true;
    return false;
}

// A run from start-up plays one launch for all its frames. A run with --battle fights: once a
// battle is behind it and the selection screens are back, the game is launched afresh into the
// same battle, so its frames go to fighting and the screens between battles, not to the selection.
MonkeyRun playMonkey(std::uint64_t seed, const Options& options) {
    // The game's own lines stay quiet, content faults show; each run answers for its own, in
    // every launch.
    const std::shared_ptr<fc::Log> log = contentFaultsOnStdout();
    const bool battleRun = !options.battle.empty();
    Monkey monkey(seed, battleRun);
    MonkeyRun run;
    const int frames = options.frames.value_or(kDefaultFrames);
    int f = 0;
    for (std::uint64_t launch = 0; f < frames && !run.broken; ++launch) {
        fc::Services services;
        services.log = log;
        auto world = makeGameWorld(seed + launch * kLaunchSeedStride, options.shuffleUpdates, adNetworkModeOf(options),
                                   false, services);
        if (battleRun) content::requestBattle(*world, options.battle);
        InvariantWatch watch;
        watch.watchTaps(*world);
        bool ended = false, fought = false;
        int framesBack = 0;
        for (; f < frames && !run.broken; ++f) {
            if (auto e = monkey.decide(*world, watch.unchangedSeconds())) queueLogged(*world, *e);
            world->frame(kFrameTime);
            run.broken = watch.check(*world, kFrameTime);
            if (HealthBarScript::gameEnds && !ended) ++run.battlesEnded;
            ended = HealthBarScript::gameEnds;
            const bool fighting = PlayerTurnScript::Gamestarted && PlayerTurnScript::playState != PlayState::kNoBattle;
            if (fighting && !fought) ++run.battlesBegun;
            fought = fought || fighting;
            // back on the selection screens: a little longer, for what the battle left there to show
            if (battleRun && fought && backOnTheSelectionScreens(*world) && ++framesBack > kFramesBack) {
                ++f;
                break;
            }
        }
    }
    run.seconds = static_cast<double>(f) * kFrameTime;
    run.presses = monkey.presses();
    run.contentFault = log->contentFaultCount() > 0;
    return run;
}

}   // namespace

int runMonkey(const Options& options) {
    int status = 0;
    for (int k = 1; k <= options.games; ++k) {
        const std::uint64_t seed = options.seed + static_cast<std::uint64_t>(k - 1);
        const MonkeyRun run = playMonkey(seed, options);
        if (run.broken) {
            std::printf("monkey %d: broken after %.1f s: %s, seed %llu\n", k, run.seconds, run.broken->c_str(),
                        static_cast<unsigned long long>(seed));
            // a content fault has its own status; another broken invariant in the run outweighs it
            const int runStatus = run.contentFault ? kExitContentFault : kExitInvariantBroken;
            if (status != kExitInvariantBroken) status = runStatus;
        } else {
            std::printf("monkey %d: ok, %.1f s, %d presses, %d battles begun, %d ended, seed %llu\n", k, run.seconds,
                        run.presses, run.battlesBegun, run.battlesEnded, static_cast<unsigned long long>(seed));
        }
        std::fflush(stdout);
    }
    return status;
}

}   // namespace frontend
