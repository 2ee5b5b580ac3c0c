// Starting a battle without the selection screens, through the authored scene.
#include <gtest/gtest.h>

#include "SceneTest.h"
#include "battle/HealthBarScript.h"
#include "battle/PlayerTurnScript.h"
#include "content/BattleStart.h"
#include "platform/Animator.h"
#include "selection/CharSpaceScript.h"
#include "specials/SpecialScript.h"
#include "staging/SpawnerD.h"

namespace {
class BattleStart : public SceneTest {};
}   // namespace

TEST_F(BattleStart, OneEnemyLeavesTheSecondSpawnerAloneAndCountsOne) {
    PlayerTurnScript::playState = PlayState::kNoBattle;
    content::requestBattle(*world, {3, 0, 12});
    EXPECT_FALSE(SpawnerD::spawningEnemy2);
    frames(1);
    EXPECT_EQ(CharSpaceScript::EnemyTotalNumber, 1);
    EXPECT_EQ(object("Enemy2CharContainer").children().size(), 0u);
    ASSERT_EQ(object("PartnerCharContainer").children().size(), 1u);
    EXPECT_EQ(object("PartnerCharContainer").children()[0]->name, "Char0") << "partner pick 0: the fallback partner";
    EXPECT_EQ(object("Enemy1CharContainer").children()[0]->name, "GundartPlusChar");
    EXPECT_EQ(object("StageSpawner").children().size(), 1u);
    expectNoContentFaults();
}

TEST_F(BattleStart, TwoEnemiesCountTwoAndAFusedMainHeroKeepsItsTemplate) {
    PlayerTurnScript::playState = PlayState::kNoBattle;
    content::requestBattle(*world, {26, 8, 1, 2});
    frames(2);
    EXPECT_EQ(CharSpaceScript::EnemyTotalNumber, 2);
    ASSERT_EQ(object("MainCharContainer").children().size(), 1u);
    EXPECT_EQ(object("MainCharContainer").children()[0]->name, "BigJackChar") << "the scan leaves a fused template";
    EXPECT_EQ(object("Enemy2CharContainer").children()[0]->name, "Char2");
    expectNoContentFaults();
}

// After a loss the play-again button returns to the menu, the main-hero screen: the fighters
// leave and a new pick starts.
TEST_F(BattleStart, PlayAgainReturnsToANewPick) {
    content::requestBattle(*world, {1, 2, 3});
    ASSERT_TRUE(runUntil([] { return PlayerTurnScript::Gamestarted && PlayerTurnScript::waitForAttack; }, 600));
    fc::Ref<fc::GameObject> oldEnemy(object("Enemy1CharContainer").children().at(0));
    HealthBarScript::YouLosing = true;
    ASSERT_TRUE(runUntil([&] { return object("playAgainButton").activeInHierarchy(); }, 120));
    frames(1);
    tapAndStep("playAgainButton");
    frames(30);
    EXPECT_EQ(PlayerTurnScript::playState, PlayState::kNoBattle);
    EXPECT_TRUE(object("MainMenu").activeInHierarchy()) << "the main-hero screen";
    EXPECT_TRUE(object("MainStopButton").activeInHierarchy()) << "a new draw";
    EXPECT_FALSE(oldEnemy) << "the beaten battle's enemy has left";
    EXPECT_EQ(object("MainCharContainer").children().size(), 0u);
}

// A loss pays one re-spin, and PLAY AGAIN keeps it: the battle is over, nothing is given up by
// leaving it (the pause menu's return in the middle of a battle is what costs one).
TEST_F(BattleStart, ALossPaysOneReSpinAndPlayAgainKeepsIt) {
    // (three rows: every fourth interstitial advert, one of which each return asks for, pays one)
    for (int spins : {1, 2, 5}) {
        SCOPED_TRACE(spins);
        content::requestBattle(*world, {1, 2, 3});
        ASSERT_TRUE(runUntil([] { return PlayerTurnScript::Gamestarted && PlayerTurnScript::waitForAttack; }, 900));
        CharSpaceScript::restartSpin = spins;
        HealthBarScript::YouLosing = true;
        ASSERT_TRUE(runUntil([&] { return object("playAgainButton").activeInHierarchy(); }, 120));
        EXPECT_EQ(CharSpaceScript::restartSpin, spins + 1) << "the loss pays one";
        frames(1);
        tapAndStep("playAgainButton");
        frames(30);
        EXPECT_TRUE(object("MainMenu").activeInHierarchy());
        EXPECT_EQ(CharSpaceScript::restartSpin, spins + 1) << "and PLAY AGAIN keeps it";
    }
}

// A lost battle's enemy may still be in its special when PLAY AGAIN comes up 2 s later. Pressed in
// the very frame the special's end comes, the enemy leaves with the battle and hands nothing back:
// its end would ask for the hero's mesh (and the player's turn) on the menu, where the hero is gone.
TEST_F(BattleStart, PlayAgainInTheFrameTheEnemysSpecialEndsHandsNothingBackToTheMenu) {
    content::requestBattle(*world, {1, 2, 3});
    ASSERT_TRUE(runUntil([] { return PlayerTurnScript::Gamestarted && PlayerTurnScript::waitForAttack; }, 600));
    // the special's hit takes the hero's last health
    HealthBarScript::pCurrentHealth = 0;
    HealthBarScript::isLethalForPlayer = true;
    SpecialScript::damageInflicted = 100;
    HealthBarScript::YouLosing = true;
    ASSERT_TRUE(runUntil([&] { return object("playAgainButton").activeInHierarchy(); }, 120));
    ASSERT_NE(PlayerTurnScript::enemyAnim.get().get(), nullptr);
    fc::Animator& enemy = *PlayerTurnScript::enemyAnim.get().get();
    enemy.play("Special");
    float specialEnd = -1;
    for (const fc::KeyedMoment& m : enemy.controller->clip("Special")->moments)
        if (m.operation == "SpecialEnd") specialEnd = m.time;
    ASSERT_GT(specialEnd, 0) << "the enemy's special hands back at its end";
    const float step = 1.0f / 30.0f;
    ASSERT_TRUE(runUntil([&] { return enemy.stateTime() + step * enemy.speed >= specialEnd; }, 900));
    ASSERT_TRUE(enemy.isInState("Special"));
    tapAndStep("playAgainButton");   // the special's end is passed in this frame too
    frames(30);
    EXPECT_TRUE(object("MainMenu").activeInHierarchy());
    expectNoContentFaults();
}

// The intro of the battle started again shows the attack buttons a second before the battle
// starts: a press then belongs to no attack phase (the last battle's fighters are gone), and the
// new battle's first press is still awaited.
TEST_F(BattleStart, PressBeforeTheBattleStartedAgainIsIgnored) {
    content::requestBattle(*world, {1, 2, 3});
    ASSERT_TRUE(runUntil([] { return PlayerTurnScript::Gamestarted && PlayerTurnScript::waitForAttack; }, 600));
    frames(1);
    tapAndStep("RedButton");   // the countdown runs
    ASSERT_TRUE(runUntil([] { return PlayerTurnScript::waitForAttack.get(); }, 300));
    frames(1);
    tapAndStep("PauseButton");
    tapAndStep("MenuButton");
    frames(30);
    content::requestBattle(*world, {1, 2, 3});   // straight into the next battle
    auto greenTakesTaps = [&] {
        for (const fc::TapCandidate& c : fc::tappableWidgets(*world))
            if (c.widget->gameObject().name == "GreenButton") return true;
        return false;
    };
    // the old battle's Gamestarted stands until the intro's end
    ASSERT_TRUE(
        runUntil([&] { return greenTakesTaps() || PlayerTurnScript::playState == PlayState::kPlayerAttack; }, 900));
    ASSERT_EQ(PlayerTurnScript::playState, PlayState::kNoBattle) << "the buttons came up only with the battle";
    tapAndStep("GreenButton");
    expectNoContentFaults();
    ASSERT_TRUE(runUntil(
        [] { return PlayerTurnScript::Gamestarted && PlayerTurnScript::playState == PlayState::kPlayerAttack; }, 900));
    ASSERT_TRUE(runUntil([&] { return PlayerTurnScript::waitForAttack && greenTakesTaps(); }, 300))
        << "the new battle awaits its first press";
    tapAndStep("GreenButton");
    EXPECT_TRUE(PlayerTurnScript::mainAnim->isInState("Kick1"));
    expectNoContentFaults();
}
