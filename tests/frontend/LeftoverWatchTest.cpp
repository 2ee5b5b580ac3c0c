// What a screen leaves behind, through the authored scene: a battle played to its win and card
// draw, and battles left for the menu at their awkward moments, leave nothing of theirs drawn over
// the screens after them; and the watch itself tells a thing the battle brought from what the hub
// and every view keep.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "SceneTest.h"
#include "battle/CharStatusScript.h"
#include "battle/HealthBarScript.h"
#include "battle/PlayerTurnScript.h"
#include "content/BattleStart.h"
#include "frontend/runner/Autoplayer.h"
#include "frontend/runner/InputLog.h"
#include "frontend/runner/LeftoverWatch.h"
#include "platform/GameObject.h"
#include "platform/Render.h"
#include "platform/ScreenCover.h"
#include "platform/Ui.h"

namespace {

constexpr int kSecond = 30;                       // frames
constexpr int kBattleFrames = 8 * 60 * kSecond;   // a long battle and its card draw

class LeftoverWatch : public SceneTest {
protected:
    // One frame with the watch after it; the first leftover seen is kept.
    void step() {
        frames(1);
        if (auto broken = watch.check(*world, 1.0 / kSecond); broken && !leftover) leftover = broken;
    }
    bool shown(std::string_view name) { return object(name).activeInHierarchy(); }
    // A full-screen advert up: it takes the taps and the back key until it closes.
    bool advertUp() {
        for (const auto& cover : world->screenCovers())
            if (cover->isCoveringScreen()) return true;
        return false;
    }
    // Autoplays from the battle's start until `done` holds; true when it did.
    template <typename Pred>
    bool playUntil(frontend::Autoplayer& player, Pred done, int maxFrames = kBattleFrames) {
        for (int f = 0; f < maxFrames; ++f) {
            if (done()) return true;
            if (auto e = player.decide(*world)) frontend::queueLogged(*world, *e);
            step();
        }
        return done();
    }
    void tapAndWatch(std::string_view name) {
        tap(name);
        step();
    }
    frontend::LeftoverWatch watch;
    std::optional<std::string> leftover;
};

}   // namespace

// The whole battle to its win, its card draw and three seconds of the partner screen after it: the
// enemy's speed lines, the notices and the tutorial of a first battle are gone by then.
TEST_F(LeftoverWatch, ABattleWonAndItsCardDrawLeaveNothingOverThePartnerScreen) {
    struct Row {
        const char* name;
        std::vector<int> battle;
        std::uint64_t seed;
    } rows[] = {
        {"one enemy", {1, 2, 3}, 1},
        {"two enemies", {4, 5, 6, 7}, 1},
        {"two enemies, another game", {4, 5, 6, 7}, 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TearDown();   // a fresh launch for each row
        SetUp();
        content::requestBattle(*world, row.battle);
        frontend::Autoplayer player(row.seed);
        player.playScreens(true);
        ASSERT_TRUE(playUntil(player, [&] { return HealthBarScript::gameEnds.get(); }));
        ASSERT_NE(PlayerTurnScript::gameResult, GameResult::kLost) << "the autoplayer lost this one";
        ASSERT_TRUE(playUntil(player, [&] { return shown("PartnerSelection"); }));
        for (int f = 0; f < 3 * kSecond; ++f) step();
        EXPECT_EQ(leftover, std::nullopt);
        leftover.reset();
        watch = {};
    }
}

// A battle left for the menu from the pause menu (the back key, then "Main menu") while the intro hands over to it (its cover up)
// or while "Turn over!" stands: the cover and the notice go with it.
TEST_F(LeftoverWatch, ABattleLeftForTheMenuMidwayLeavesNothingOverTheMenu) {
    struct Row {
        const char* name;
        const char* standing;   // what stands when the player leaves
    } rows[] = {
        {"during the intro's hand-over", "CanvasClosing"},
        {"during the turn's hand-over", "CautionNotice"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TearDown();   // a fresh launch for each row
        SetUp();
        // the battle comes from the screens, once the menu (and its pause) are up
        ASSERT_TRUE(runUntil([&] { return shown("MainMenu"); }, 10 * kSecond));
        content::requestBattle(*world, {1, 2, 3});
        frontend::Autoplayer player(2);
        ASSERT_TRUE(playUntil(player, [&] { return shown(row.standing) && !advertUp(); }));
        world->input().queueBackKey();   // the back key pauses, whatever covers the pause button
        step();
        tapAndWatch("MenuButton");
        for (int f = 0; f < 3 * kSecond; ++f) step();
        ASSERT_TRUE(shown("MainMenu"));
        EXPECT_FALSE(shown(row.standing));
        EXPECT_EQ(leftover, std::nullopt);
        leftover.reset();
        watch = {};
    }
}

// The watch itself, in a small scene: the hub's view carries its canvas and draws the main canvas;
// a battle's view carries none. A banner shown in the battle and left up over the hub is found 2 s
// after the cut, and not before; the main canvas's own button, up since the hub, is not. So is a
// spark left playing on the battle's stage.
TEST_F(LeftoverWatch, WhatTheBattleBroughtMustGoWithinTwoSecondsOfItsView) {
    world = std::make_unique<fc::World>();   // a small scene of its own
    fc::World& small = *world;
    fc::GameObject& cameras = small.createObject("Cameras");
    fc::GameObject& hubView = small.createObject("HubView", &cameras);
    auto& hubCamera = hubView.addComponent<fc::Camera>();
    small.createObject("HubCanvas", &hubView).addComponent<fc::Canvas>();
    fc::GameObject& battleView = small.createObject("BattleView", &cameras);
    battleView.addComponent<fc::Camera>();
    battleView.setActive(false);
    fc::GameObject& main = small.createObject("MainCanvas");
    main.addComponent<fc::Canvas>().renderCamera = &hubCamera;
    small.createObject("PauseButton", &main).addComponent<fc::Button>();
    fc::GameObject& overlay = small.createObject("BattleCanvas");
    overlay.addComponent<fc::Canvas>();
    fc::GameObject& banner = small.createObject("Banner", &overlay);
    banner.addComponent<fc::Image>();
    banner.setActive(false);
    // the battle's stage holds the fighter containers; a spark on it left playing shows in the next battle
    fc::GameObject& stage = small.createObject("Stage");
    small.createObject("HeroContainer", &stage).addComponent<CharStatusScript>().StatusNumber = FighterRole::kHero;
    fc::GameObject& spark = small.createObject("Spark", &stage);
    spark.addComponent<fc::ParticleEffect>();
    spark.setActive(false);
    small.begin();

    auto frames = [&](int n) {
        std::optional<std::string> broken;
        for (int i = 0; i < n && !broken; ++i) {
            small.frames(1, 1.0f / kSecond);
            broken = watch.check(small, 1.0 / kSecond);
        }
        return broken;
    };
    EXPECT_EQ(frames(kSecond), std::nullopt);
    hubView.setActive(false);   // the battle
    battleView.setActive(true);
    EXPECT_EQ(frames(kSecond), std::nullopt);
    banner.setActive(true);
    EXPECT_EQ(frames(3 * kSecond), std::nullopt) << "the pause button stands over every view";
    battleView.setActive(false);   // back to the hub, the banner still up
    hubView.setActive(true);
    EXPECT_EQ(frames(kSecond), std::nullopt) << "a second is not yet too long";
    const auto broken = frames(2 * kSecond);
    ASSERT_NE(broken, std::nullopt);
    EXPECT_NE(broken->find("Banner"), std::string::npos) << *broken;

    // the same for an effect: the banner goes, a spark plays in the next battle and is left playing
    banner.setActive(false);
    EXPECT_EQ(frames(kSecond), std::nullopt);
    hubView.setActive(false);
    battleView.setActive(true);
    spark.setActive(true);
    EXPECT_EQ(frames(kSecond), std::nullopt);
    battleView.setActive(false);
    hubView.setActive(true);
    const auto sparkLeft = frames(3 * kSecond);
    ASSERT_NE(sparkLeft, std::nullopt);
    EXPECT_NE(sparkLeft->find("the effect Stage/Spark"), std::string::npos) << *sparkLeft;
}
