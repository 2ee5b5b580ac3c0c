/*
 * Drives the normal shield from opening to its outcome and checks the block, the early tap, the
 * missed tap and the cancel, along with the timing that depends on the enemy level. Requests and
 * results travel through class-wide flags on ShieldPrepareScript, while the bench supplies the
 * world, the widgets and the two animators. The order matters: the screen is opened, the halves
 * are sent in, waitingForReaction rises when they meet, and a tap counts as a block while that
 * flag is up. A flag raised by a test is acted on in a later frame, so frames are stepped before
 * the results are read.
 */
#include <gtest/gtest.h>

#include "ShieldBench.h"
#include "collection/ImageScalingIn.h"

using shieldtest::ShieldBench;

TEST(ShieldPrepareScript, TapWindowAndSlidingSpeedFollowTheEnemyLevel) {
    struct Row {
        // From level 2 to 6 the speed gains 300 per level, so level 4 gives 1800 + 2 * 300 = 2400.
        // Levels 0 and 11 lie beyond the ends and check that both values are held there instead of
        // running on.
        int level;
        float window, speed;
    } rows[] = {{0, 1.2f, 1800}, {2, 1.2f, 1800}, {3, 1.0f, 2100}, {4, 0.9f, 2400},
                {5, 0.8f, 2700}, {6, 0.7f, 3000}, {11, 0.7f, 3000}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.level);
        EXPECT_FLOAT_EQ(ShieldPrepareScript::tapWindowForLevel(row.level), row.window);
        EXPECT_FLOAT_EQ(ShieldPrepareScript::slidingSpeedForLevel(row.level), row.speed);
    }
}

TEST(ShieldPrepareScript, SetUpPutsTheHalvesAtTheEdgesAndSlowsTheAttack) {
    ShieldBench bench;
    bench.openNormalShield();
    // The request is used up by the one frame openNormalShield steps; left up, it would ask for
    // the set-up again.
    EXPECT_FALSE(ShieldPrepareScript::PreparingShield);
    EXPECT_FLOAT_EQ(bench.object("LeftShield").transform().position().x, 0);
    EXPECT_FLOAT_EQ(bench.object("RightShield").transform().position().x, 1280);
    EXPECT_FLOAT_EQ(bench.object("LeftShield").transform().position().y, 360);
    EXPECT_TRUE(bench.shown("Instruction"));
    EXPECT_TRUE(bench.shown("pointer"));
    EXPECT_FALSE(bench.shown("screenTouchPanel"));
    EXPECT_TRUE(bench.enemy->getBool("EnemyNormalAttack"));
    // Two separate slowdowns are in force: the world's time scale and each animator's own speed.
    // Both have to be back at 1 after a block.
    EXPECT_FLOAT_EQ(bench.world->timeScale(), 0.6f);
    EXPECT_FLOAT_EQ(bench.enemy->speed, 0.1f);
    EXPECT_FLOAT_EQ(bench.hero->speed, 0.1f);
    EXPECT_EQ(bench.contentFaults(), 0);
}

TEST(ShieldPrepareScript, HalvesMeetInTheMiddleAtTheLevelsSpeed) {
    struct Row {
        int level;
        float speed;
    } rows[] = {{2, 1800}, {6, 3000}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.level);
        ShieldBench bench(row.level);
        bench.openNormalShield();
        bench.sendHalvesIn();
        // Timing starts after sendHalvesIn has put the time scale back to 1, so its slow wind-up
        // frames are not counted. The expected times are about 0.36 s at 1800 and 0.21 s at 3000.
        const double start = bench.world->time();
        ASSERT_TRUE(bench.runUntil([] { return ShieldPrepareScript::waitingForReaction.get(); }, 60));
        const double took = bench.world->time() - start;
        // 640 pixels from each edge; a frame of slack either side.
        EXPECT_NEAR(took, 640.0 / row.speed, 1.0 / 30 + 0.02);
        EXPECT_FALSE(bench.shown("LeftShield"));
        EXPECT_FALSE(bench.shown("RightShield"));
        // The halves are gone in the frame the flag rises, but the blue shield and the touch panel
        // are checked one frame later.
        bench.frames(1);
        EXPECT_TRUE(bench.shown("BlueShield"));
        EXPECT_TRUE(bench.shown("screenTouchPanel"));
        EXPECT_FALSE(bench.shown("pointer"));
    }
}

TEST(ShieldPrepareScript, TapInsideTheWindowBlocks) {
    ShieldBench bench;
    bench.openNormalShield();
    bench.sendHalvesIn();
    ASSERT_TRUE(bench.runUntil([] { return ShieldPrepareScript::waitingForReaction.get(); }, 60));
    bench.frames(1);
    bench.tapAndStep("screenTouchPanel");
    EXPECT_TRUE(ShieldPrepareScript::defendSucceed);
    EXPECT_TRUE(bench.shown("GoldShield"));
    EXPECT_TRUE(bench.shown("successText"));
    EXPECT_FALSE(bench.shown("BlueShield"));
    EXPECT_FALSE(bench.shown("screenTouchPanel"));
    EXPECT_FALSE(ShieldPrepareScript::waitingForReaction);
    EXPECT_TRUE(HealthBarScript::isLethalForPlayer);
    EXPECT_FLOAT_EQ(bench.world->timeScale(), 1);
    EXPECT_FLOAT_EQ(bench.enemy->speed, 1);

    // The window does not run out on a used tap.
    bench.frames(60);
    // Two seconds have gone by against the 1.0 s window of the bench's default level 3, so an
    // expiry still pending would have shown its failure by now.
    EXPECT_TRUE(ShieldPrepareScript::defendSucceed);
    EXPECT_FALSE(bench.shown("failedText"));
}

TEST(ShieldPrepareScript, TapBeforeTheHalvesMeetFailsAndUsesUpTheTap) {
    ShieldBench bench;
    bench.openNormalShield();
    bench.sendHalvesIn();
    bench.frames(2);   // the halves are on their way
    // At level 3's 2100 pixels per second, two frames cover about 140 of the 640 pixels, so this
    // tap comes well before the meeting.
    ASSERT_FALSE(ShieldPrepareScript::waitingForReaction);
    bench.tapAndStep("screenTouchPanel");
    EXPECT_FALSE(ShieldPrepareScript::defendSucceed);
    EXPECT_TRUE(bench.shown("failedText"));
    EXPECT_FALSE(ShieldPrepareScript::goShieldGo);
    EXPECT_FALSE(bench.shown("screenTouchPanel"));

    // The halves stopped; they never meet, and a later tap cannot block.
    bench.frames(30);
    EXPECT_FALSE(ShieldPrepareScript::waitingForReaction);
    // The touch panel is hidden by now, so the handler is called directly to show that it refuses
    // a second try by itself.
    bench.normal->DefendScreenActiv();
    EXPECT_FALSE(ShieldPrepareScript::defendSucceed);
}

TEST(ShieldPrepareScript, NoTapClosesTheWindowAfterTheLevelsTapWindow) {
    struct Row {
        int level;
        float window;
    } rows[] = {{3, 1.0f}, {5, 0.8f}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.level);
        ShieldBench bench(row.level);
        bench.openNormalShield();
        bench.sendHalvesIn();
        ASSERT_TRUE(bench.runUntil([] { return ShieldPrepareScript::waitingForReaction.get(); }, 60));
        const double opened = bench.world->time();
        ASSERT_TRUE(bench.runUntil([] { return !ShieldPrepareScript::waitingForReaction.get(); }, 90));
        // The opening and the closing are each noticed only after a whole frame, hence two frames
        // of tolerance.
        EXPECT_NEAR(bench.world->time() - opened, row.window, 2.0 / 30);
        EXPECT_FALSE(ShieldPrepareScript::defendSucceed);
        EXPECT_TRUE(bench.shown("failedText"));
        EXPECT_FALSE(bench.shown("BlueShield"));
        EXPECT_FALSE(bench.shown("screenTouchPanel"));
        EXPECT_TRUE(HealthBarScript::isLethalForPlayer);
        EXPECT_FALSE(ShieldPrepareScript::goShieldGo);
    }
}

TEST(ShieldPrepareScript, RepeatedFailureRestartsTheShownTextsPopIn) {
    ShieldBench bench;
    bench.openNormalShield();
    // Raising the flag directly gives a failure without sending the halves in, so the slow motion
    // from the set-up still applies: 20 frames are 0.4 s of game time, growing the text by about
    // 0.32.
    ShieldPrepareScript::failedShields = true;
    bench.frames(1);
    ASSERT_TRUE(bench.shown("failedText"));
    bench.frames(20);
    const float grown = bench.object("failedText").transform().localScale.x;
    EXPECT_GT(grown, 0.2f);   // slow motion: 0.8 per second of scaled time

    // The text is already showing, so this failure cannot count on a fresh activation to restart
    // the growth.
    ShieldPrepareScript::failedShields = true;
    bench.frames(2);
    EXPECT_FALSE(ImageScalingIn::restartScalingIn);
    EXPECT_TRUE(bench.shown("failedText"));
    // Two frames of growth add at most about 0.05, so anything under 0.1 means the scale began
    // again from nothing.
    EXPECT_LT(bench.object("failedText").transform().localScale.x, 0.1f);
}

TEST(ShieldPrepareScript, CancelClosesTheWholeScreen) {
    ShieldBench bench;
    bench.openNormalShield();
    bench.sendHalvesIn();
    bench.frames(3);
    ShieldPrepareScript::cancelShield = true;
    bench.frames(1);
    EXPECT_FALSE(ShieldPrepareScript::cancelShield);
    EXPECT_FALSE(ShieldPrepareScript::goShieldGo);
    EXPECT_FALSE(bench.shown("ShieldScreen"));
    for (const char* name : {"LeftShield", "RightShield", "BlueShield", "GoldShield", "screenTouchPanel", "successText",
                             "failedText", "Instruction", "outlineGlow", "outlineShield", "pointer"}) {
        SCOPED_TRACE(name);
        // activeSelf is used because shown() is false for anything under a closed parent, whatever
        // its own state. A piece left switched on would reappear when the screen next opens.
        EXPECT_FALSE(bench.object(name).activeSelf());
    }
}
