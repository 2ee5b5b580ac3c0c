#include <gtest/gtest.h>

#include <cmath>

#include "ShieldBench.h"
#include "app/TimedInstruction.h"
#include "battle/PlayerStat.h"
#include "battle/TransformShieldScript.h"
#include "specials/SpecialScript.h"

using shieldtest::ShieldBench;

namespace {
// Opens the special shield the way the end of the enemy's special taunt does.
void openSpecialShield(ShieldBench& bench) {
    ShieldSpecial::resetSpecialShield = true;
    bench.frames(1);
}

bool blueShown(ShieldBench& bench) { return bench.object("SpecialBlueShield").activeSelf(); }

// Runs until this cycle's blue shield opens; false when it never does.
bool untilBlue(ShieldBench& bench) {
    return bench.runUntil([&] { return blueShown(bench); }, 250);
}
}   // namespace

TEST(ShieldSpecial, SetUpShowsTheInstructionForFourSecondsThenStartsTheFirstCycle) {
    ShieldBench bench(3);
    openSpecialShield(bench);
    EXPECT_TRUE(bench.shown("SpecialShield"));
    EXPECT_TRUE(bench.shown("SpecialInstruction"));
    EXPECT_FLOAT_EQ(bench.object("SpecialLeftShield").transform().position().x, 0);
    EXPECT_FLOAT_EQ(bench.object("SpecialRightShield").transform().position().x, 1280);
    EXPECT_EQ(ShieldSpecial::result, 0);
    EXPECT_TRUE(PlayerTurnScript::playerMeshDisabled);
    EXPECT_FALSE(bench.shown("SpecialTouchPanel"));

    bench.frames(118);   // just under 4 s
    EXPECT_TRUE(bench.shown("SpecialInstruction"));
    EXPECT_FALSE(ShieldSpecial::buttonListener);
    bench.frames(4);
    EXPECT_FALSE(bench.shown("SpecialInstruction"));
    EXPECT_TRUE(ShieldSpecial::buttonListener);
    EXPECT_TRUE(bench.shown("SpecialTouchPanel"));
    EXPECT_EQ(bench.contentFaults(), 0);
}

TEST(ShieldSpecial, BlockedStrikesDecideTheSpecialsDamageAndWhetherItCanKill) {
    struct Row {
        const char* name;
        bool taps[3];   // tap inside each strike's window, or let it run out
        int blocked;
        bool lethal;
        int inflicted;   // of 1001 special damage: what the health bars will take off
    } rows[] = {
        {"all three blocked", {true, true, true}, 3, false, 500},
        {"two blocked", {true, false, true}, 2, true, 750},
        {"one blocked", {false, false, true}, 1, true, 900},
        {"none blocked", {false, false, false}, 0, true, 1001},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ShieldBench bench(2);
        PlayerStat::comSpecialDamageEnemy = 1001;
        HealthBarScript::pCurrentHealth = 500;
        HealthBarScript::partnerFillGauge = 60;
        HealthBarScript::fillerPartner = 30;
        openSpecialShield(bench);
        for (int strike = 0; strike < 3; ++strike) {
            SCOPED_TRACE(strike);
            ASSERT_TRUE(untilBlue(bench));
            if (row.taps[strike]) {
                bench.tapAndStep("SpecialTouchPanel");
                EXPECT_TRUE(bench.object("SpecialsuccessText").activeSelf());
            }
            // The strike ends when its window runs out (the first) or at once (later taps).
            ASSERT_TRUE(bench.runUntil([&] { return !blueShown(bench); }, 60));
        }
        bench.frames(1);
        EXPECT_EQ(ShieldSpecial::result, row.blocked);
        EXPECT_EQ(HealthBarScript::isLethalForPlayer.get(), row.lethal);
        EXPECT_EQ(SpecialScript::damageInflicted, row.inflicted);
        // The kill check and the health bars read one figure.
        EXPECT_FLOAT_EQ(ShieldSpecial::damageAfterBlocks(1001, row.blocked), static_cast<float>(row.inflicted));
        EXPECT_TRUE(bench.enemy->isInState("Special"));
        EXPECT_TRUE(HealthBarScript::hideHealthBar);
        EXPECT_FALSE(bench.shown("SpecialShield"));
        EXPECT_EQ(bench.object("SpecialGoldShield").activeSelf(), row.blocked == 3);
        EXPECT_EQ(bench.object("perfectText").activeSelf(), row.blocked == 3);
        EXPECT_FLOAT_EQ(HealthBarScript::fillerPartner, 12);   // an unfilled partner gauge loses 18 s
    }
}

TEST(ShieldSpecial, TapBeforeTheBlueShieldCountsAsAMissedStrike) {
    ShieldBench bench(2);
    openSpecialShield(bench);
    ASSERT_TRUE(untilBlue(bench));
    bench.tapAndStep("SpecialTouchPanel");   // strike 1 blocked
    ASSERT_TRUE(bench.runUntil([&] { return ShieldSpecial::buttonListener.get(); }, 90));
    bench.frames(2);
    ASSERT_FALSE(blueShown(bench));
    bench.tapAndStep("SpecialTouchPanel");   // strike 2: too early, the next cycle starts at once
    EXPECT_TRUE(bench.shown("SpecialfailedText"));
    EXPECT_EQ(ShieldSpecial::result, 1);
    bench.frames(1);
    EXPECT_TRUE(ShieldSpecial::buttonListener);   // the third strike is awaited
    ASSERT_TRUE(untilBlue(bench));
    bench.tapAndStep("SpecialTouchPanel");
    bench.frames(1);
    EXPECT_EQ(ShieldSpecial::result, 2);
    EXPECT_TRUE(bench.enemy->isInState("Special"));
}

TEST(ShieldSpecial, PerfectDefenceCannotKillAPlayerWhoIsStillStanding) {
    ShieldBench bench(2);
    PlayerStat::comSpecialDamageEnemy = 5000;
    HealthBarScript::pCurrentHealth = 10;
    HealthBarScript::isLethalForPlayer = true;
    openSpecialShield(bench);
    for (int strike = 0; strike < 3; ++strike) {
        ASSERT_TRUE(untilBlue(bench));
        bench.tapAndStep("SpecialTouchPanel");
        ASSERT_TRUE(bench.runUntil([&] { return !blueShown(bench); }, 60));
    }
    bench.frames(1);
    EXPECT_EQ(ShieldSpecial::result, 3);
    EXPECT_FALSE(HealthBarScript::isLethalForPlayer);
}

// Two enemy specials in one battle: the cycles stop after each third strike, and the second
// special's shield starts as fresh as the first (the 4 s instruction, then a whole first window).
TEST(ShieldSpecial, EachSpecialGetsThreeCyclesAndTheNextStartsAfresh) {
    ShieldBench bench(2);   // tap window 1.2 s
    for (int special = 0; special < 2; ++special) {
        SCOPED_TRACE(special);
        openSpecialShield(bench);
        bench.frames(110);   // the instruction is still being read
        EXPECT_TRUE(bench.shown("SpecialInstruction"));
        EXPECT_FALSE(blueShown(bench));
        EXPECT_FALSE(ShieldSpecial::buttonListener);
        for (int strike = 0; strike < 3; ++strike) {
            SCOPED_TRACE(strike);
            ASSERT_TRUE(untilBlue(bench));
            if (strike == 0) {
                // The first window is open for the level's whole tap window.
                int open = 0;
                while (blueShown(bench) && open < 100) {
                    bench.frames(1);
                    ++open;
                }
                EXPECT_NEAR(open, 36, 2);
                continue;
            }
            bench.tapAndStep("SpecialTouchPanel");
            ASSERT_TRUE(bench.runUntil([&] { return !blueShown(bench); }, 60));
        }
        bench.frames(1);
        EXPECT_TRUE(bench.enemy->isInState("Special"));
        EXPECT_EQ(ShieldSpecial::result, 2);
        // No fourth cycle runs on behind the closed panel.
        for (int i = 0; i < 150; ++i) {
            bench.frames(1);
            ASSERT_FALSE(blueShown(bench)) << "frame " << i;
            ASSERT_FALSE(ShieldSpecial::buttonListener) << "frame " << i;
            ASSERT_FALSE(TransformShieldScript::resetTimer) << "frame " << i;
        }
        bench.enemy->play("idle");
    }
}

TEST(ShieldSpecial, CancelClosesEverythingAndTheNextShieldStartsOver) {
    ShieldBench bench(2);
    openSpecialShield(bench);
    bench.frames(160);   // the first cycle's halves are on their way
    ShieldSpecial::cancelShield2 = true;
    bench.frames(1);
    EXPECT_FALSE(ShieldSpecial::cancelShield2);
    EXPECT_FALSE(bench.shown("SpecialShield"));

    openSpecialShield(bench);
    for (int i = 0; i < 110; ++i) {
        bench.frames(1);
        ASSERT_FALSE(blueShown(bench)) << "frame " << i;
        ASSERT_FALSE(ShieldSpecial::buttonListener) << "frame " << i;
    }
    EXPECT_TRUE(bench.shown("SpecialInstruction"));
}

TEST(TransformShieldScript, EachCyclePausesThenSlidesTheHalvesToTheBlueShield) {
    ShieldBench bench(4);   // tap window 0.9 s, 2400 pixels per second
    openSpecialShield(bench);
    bench.frames(122);   // the instruction has gone; the first cycle starts
    ASSERT_TRUE(ShieldSpecial::buttonListener);
    const double start = bench.world->time();
    ASSERT_TRUE(untilBlue(bench));
    // A 0.9 s pause at the edges, then 640 pixels at 2400 per second.
    EXPECT_NEAR(bench.world->time() - start, 0.9 + 640.0 / 2400, 0.1);
    EXPECT_FALSE(bench.object("SpecialLeftShield").activeSelf());
    EXPECT_FLOAT_EQ(bench.object("SpecialLeftShield").transform().position().x, 0);
    EXPECT_FLOAT_EQ(bench.object("SpecialRightShield").transform().position().x, 1280);
}

TEST(TimedInstruction, ShownBeforeAnyCountdownClosesAtOnceAndStartsACycle) {
    ShieldBench bench;
    TimedInstruction::InstructTime = 0;
    bench.object("SpecialShield").setActive(true);
    bench.object("SpecialInstruction").setActive(true);
    bench.frames(1);
    EXPECT_FALSE(bench.object("SpecialInstruction").activeSelf());
    EXPECT_TRUE(TransformShieldScript::backToInitial) << "the first cycle is asked for";
    EXPECT_FALSE(ShieldSpecial::buttonListener);
    bench.frames(1);   // the halves' next fixed step starts it
    EXPECT_FALSE(TransformShieldScript::backToInitial);
    EXPECT_TRUE(ShieldSpecial::buttonListener);
    EXPECT_TRUE(TransformShieldScript::resetTimer);
}
