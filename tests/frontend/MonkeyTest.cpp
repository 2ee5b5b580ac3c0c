// The monkey through the real authored scene: runs that once broke an invariant (a second partner
// beside the first at a repeated offer, a pause under the title freezing it) now run clean, from
// start-up and from a battle; and the watch itself: a second partner, a second enemy's own
// health, a paused battle.
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "battle/HealthBarScript.h"
#include "battle/PlayerStat.h"
#include "battle/PlayerTurnScript.h"
#include "frontend/runner/Monkey.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Ui.h"
#include "platform/World.h"

namespace {

frontend::Options monkey(std::uint64_t seed, std::vector<int> battle) {
    frontend::Options o;
    o.monkey = true;
    o.seed = seed;
    o.battle = std::move(battle);
    o.shuffleUpdates = true;
    o.frames = 80 * 30;   // past the 60 s a screen may stand still
    return o;
}

fc::Button& button(fc::World& world, fc::GameObject& canvas, const char* name, fc::Vec2 size, fc::Vec2 at) {
    auto& b = world.createObject(name, &canvas).addComponent<fc::Button>();
    b.size = size;
    b.transform().localPosition = {at.x, at.y, 0};
    return b;
}

}   // namespace

TEST(Monkey, RunsThatOnceBrokeAnInvariantRunClean) {
    struct Row {
        const char* name;
        std::uint64_t seed;
        std::vector<int> battle;
    } rows[] = {
        {"an offer shown again while the partner stood", 9, {1, 2, 3}},
        {"a back press under the title, in a battle run", 44, {1, 2, 3}},
        {"a back press under the title, from start-up", 110, {}},
        {"another back press under the title", 165, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(frontend::runMonkey(monkey(row.seed, row.battle)), 0);
    }
}

// A screen whose only way on is a small button in a corner, as the gallery's close button: a thumb
// landing anywhere finds it about once in 190 presses; the monkey's aimed presses find it within a
// minute, and a battle run's thumb never lands on the pause menu's return to the main menu.
TEST(Monkey, FindsASmallButtonAndABattleRunLeavesTheMenuButtonAlone) {
    fc::World world;
    auto& canvas = world.createObject("Canvas");
    canvas.addComponent<fc::Canvas>();
    auto& close = button(world, canvas, "Close", {70, 70}, {1220, 660});
    auto& menu = button(world, canvas, "MenuButton", {320, 66}, {640, 375});
    world.begin();
    world.frame(1.0f / 30);
    ASSERT_EQ(fc::tappableWidgets(world).size(), 2u);
    for (bool battleRun : {false, true}) {
        SCOPED_TRACE(battleRun ? "a battle run" : "a run from start-up");
        frontend::Monkey monkey(7, battleRun);
        int onClose = 0, onMenu = 0, presses = 0;
        for (int f = 0; f < 60 * 30; ++f) {
            const auto e = monkey.decide(world);
            if (!e || e->kind == fc::InputKind::BackKey || e->kind == fc::InputKind::PointerUp) continue;
            ++presses;
            onClose += close.containsPoint(e->position);
            onMenu += menu.containsPoint(e->position);
        }
        EXPECT_GT(presses, 60);
        EXPECT_GT(onClose, presses / 20);   // an eighth of the presses are aimed at it
        if (battleRun) EXPECT_EQ(onMenu, 0);
        else EXPECT_GT(onMenu, presses / 20);
    }
}

// A screen that has stood unchanged for 20 s: every press goes to something that takes taps (here
// a pause menu's Resume beside the way back to the main menu, which a battle run leaves alone).
TEST(Monkey, AScreenStandingStillHasEveryPressAimedAtItsButtons) {
    fc::World world;
    auto& canvas = world.createObject("Canvas");
    canvas.addComponent<fc::Canvas>();
    auto& resume = button(world, canvas, "ResumeButton", {320, 66}, {640, 485});
    button(world, canvas, "MenuButton", {320, 66}, {640, 375});
    world.begin();
    world.frame(1.0f / 30);
    for (double unchanged : {0.0, 25.0}) {
        SCOPED_TRACE("unchanged for " + std::to_string(unchanged) + " s");
        frontend::Monkey monkey(11, true);
        int onResume = 0, presses = 0;
        for (int f = 0; f < 60 * 30; ++f) {
            const auto e = monkey.decide(world, unchanged);
            if (!e || e->kind == fc::InputKind::BackKey || e->kind == fc::InputKind::PointerUp) continue;
            ++presses;
            onResume += resume.containsPoint(e->position);
        }
        EXPECT_GT(presses, 60);
        if (unchanged > 0) EXPECT_GT(onResume, presses / 3);   // half are aimed at it, the rest land anywhere
        else EXPECT_LT(onResume, presses / 5);                 // one press in eight, and a few that land by chance
    }
}

class InvariantWatch : public WorldTest {};

TEST_F(InvariantWatch, ASecondPartnerStandingIsBrokenOneLeavingIsNot) {
    auto& container = world->createObject("PartnerCharContainer");
    world->createObject("Char2", &container);
    auto& second = world->createObject("Char2", &container);
    world->begin();
    frontend::InvariantWatch watch;
    EXPECT_EQ(watch.check(*world, 1.0 / 30).value_or(""), "2 partners stand in the partner container");
    second.destroy();
    EXPECT_FALSE(watch.check(*world, 1.0 / 30).has_value());
}

// The second of two enemies comes in with its own template's health, which may be more than the
// first enemy's maximum its bar is measured against: that is within its range. More than its own
// is not.
TEST_F(InvariantWatch, TheSecondEnemysOwnHealthIsItsMaximum) {
    auto& container = world->createObject("Enemy1CharContainer");
    auto& second = world->createObject("SecondEnemy", &container);
    second.addComponent<PlayerStat>().Health = 1300;
    world->begin();
    HealthBarScript::enemyHealth = 1000;   // the first enemy's
    HealthBarScript::eCurrentHealth = 1300;
    frontend::InvariantWatch watch;
    EXPECT_FALSE(watch.check(*world, 1.0 / 30).has_value());
    second.setParent(nullptr, true);   // the battle is over: the fighter leaves, the health stays
    EXPECT_FALSE(watch.check(*world, 1.0 / 30).has_value());
    HealthBarScript::eCurrentHealth = 1350;
    EXPECT_EQ(watch.check(*world, 1.0 / 30).value_or(""), "enemy health 1350.000000 outside 0..1300.000000");
}

// A fighter at 0 health in a paused battle: the battle does not go on while the pause menu shows,
// so only game time counts toward the 20 s.
TEST_F(InvariantWatch, APausedBattleDoesNotGoOn) {
    world->begin();
    PlayerTurnScript::Gamestarted = true;
    PlayerTurnScript::playState = PlayState::kEnemyTurn;
    HealthBarScript::enemyHealth = 1000;
    HealthBarScript::eCurrentHealth = 0;
    frontend::InvariantWatch watch;
    const auto after = [&](double seconds) {
        std::optional<std::string> broken;
        for (int f = 0; f < static_cast<int>(seconds * 30) && !broken; ++f) broken = watch.check(*world, 1.0 / 30);
        return broken.value_or("");
    };
    world->setTimeScale(0);
    EXPECT_EQ(after(25), "");
    world->setTimeScale(1);
    EXPECT_EQ(after(21), "the enemy has stood at 0 health for 20 s and the battle goes on");
}

// The last enemy at 0 health in its finishing move: the special that ends the battle (with the
// partner's offer, the mashing and the death at half speed) runs past 20 s of game time; the
// move has 60 s before it counts as a battle going on.
TEST_F(InvariantWatch, TheFinishingMoveHasAMinuteToEndTheBattle) {
    world->begin();
    PlayerTurnScript::Gamestarted = true;
    PlayerTurnScript::playState = PlayState::kPlayerSpecial;
    PlayerTurnScript::FinishingMove = true;
    HealthBarScript::enemyHealth = 1000;
    HealthBarScript::eCurrentHealth = 0;
    HealthBarScript::playerHealth = HealthBarScript::pCurrentHealth = 500;
    frontend::InvariantWatch watch;
    const auto after = [&](double seconds) {
        std::optional<std::string> broken;
        for (int f = 0; f < static_cast<int>(seconds * 30) && !broken; ++f) broken = watch.check(*world, 1.0 / 30);
        return broken.value_or("");
    };
    EXPECT_EQ(after(45), "");
    HealthBarScript::pCurrentHealth = 400;   // something changes on screen: not a stall
    EXPECT_EQ(after(16), "the last enemy has stood at 0 health for 60 s of its finishing move and the battle goes on");
}

// A press that acts on a widget drawn beneath a layer covering the screen is a broken run; one on
// the layer's own control, or on the widget once the layer is gone, is not. The watch holds what
// the tap search chose against the drawing order, so it is told here what a faulty search would
// have chosen.
TEST_F(InvariantWatch, APressActingBeneathACoveringLayerIsBroken) {
    auto& canvas = world->createObject("Canvas");
    canvas.addComponent<fc::Canvas>();
    fc::Button& under = button(*world, canvas, "Under", {200, 80}, {640, 150});
    auto& notice = world->createObject("Notice", &canvas);
    notice.transform().localPosition = {640, 360, 0};
    auto& panel = notice.addComponent<fc::Image>();
    panel.size = {600, 360};
    panel.coversScreen = true;
    fc::Button& ok = button(*world, notice, "Ok", {200, 60}, {640, 240});
    int oks = 0;
    ok.onClick.push_back([&oks] { ++oks; });
    world->begin();
    frontend::InvariantWatch watch;
    watch.watchTaps(*world);

    world->input().queueTap(ok.screenCentre());
    world->input().queueTap(under.screenCentre());   // beneath the notice: reaches nothing
    frames(1);
    EXPECT_EQ(oks, 1);
    EXPECT_FALSE(watch.check(*world, 1.0 / 30).has_value());

    const fc::InputEvent tap{fc::InputKind::Tap, under.screenCentre()};
    world->input().tapWatch(tap, under);
    EXPECT_EQ(watch.check(*world, 1.0 / 30).value_or(""),
              "a tap acted on Under beneath Notice, which covers the screen");

    frontend::InvariantWatch later;
    later.watchTaps(*world);
    notice.setActive(false);
    world->input().queueTap(under.screenCentre());
    frames(1);
    EXPECT_FALSE(later.check(*world, 1.0 / 30).has_value()) << "with the notice gone the button is on top";
}
