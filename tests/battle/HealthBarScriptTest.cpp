/*
 * Checks how the battle's health, damage and gauge bookkeeping reacts to requests raised through
 * shared static fields. Most tests build a bench, start a battle, set the statics that a fighter
 * or the turn controller would set, run a few frames, and then read back both the statics and what
 * the bars, labels and pictures show. The statics are set after startBattle unless the setup
 * itself is under test, and a request is consumed by the frame that handles it. Later tests follow
 * the consequences of a hit: the finishing move, the change of enemy, the loss, the win, and the
 * slower partner gauge and trailing bars.
 */
#include <gtest/gtest.h>

#include "HealthBench.h"
#include "app/SoundManager.h"
#include "battle/PlayerScript.h"
#include "battle/ShieldSpecial.h"
#include "staging/CameraControl.h"
#include "staging/SpawnerC.h"

using healthtest::BattleSetup;
using healthtest::HealthBench;

// A lone enemy with 800 fights with 1600, while one of two keeps its plain 800. The hero's health
// bonus does not reach the enemy in either case.
TEST(HealthBarScript, EnemyHealthIsDoubledOnlyForALoneEnemy) {
    struct Row {
        const char* name;
        int enemies;
        // With a count of 3 neither case applies, so the enemy's health stays at the 0 it had
        // before the setup instead of taking the 800.
        float expected;
    } rows[] = {{"one enemy", 1, 1600}, {"two enemies", 2, 800}, {"bad count keeps the old value", 3, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        BattleSetup setup;
        setup.enemies = row.enemies;
        setup.enemyHealth = 800;
        setup.heroHealth = 900;
        CharSpaceScript::bonusHealth = 0;
        HealthBench bench(setup);
        // The bonus goes from 0 to 100 only after the bench is built, so the expected 1000 shows
        // that it is added to the hero's 900 when the battle is set up.
        CharSpaceScript::bonusHealth = 100;
        bench.startBattle();
        EXPECT_FLOAT_EQ(HealthBarScript::enemyHealth, row.expected);
        EXPECT_FLOAT_EQ(HealthBarScript::eCurrentHealth, row.expected);
        EXPECT_FLOAT_EQ(HealthBarScript::playerHealth, 1000);   // 900 + the health bonus
        EXPECT_FLOAT_EQ(HealthBarScript::pCurrentHealth, 1000);
        EXPECT_EQ(HealthBarScript::enemyLevel, 3);
        EXPECT_EQ(bench.text("PlayerNameText"), "Hero");
        EXPECT_EQ(bench.text("EnemyNameText"), "First");
        EXPECT_EQ(bench.object("Enemy1Pic").getComponent<fc::Image>()->picture, "enemyIcon");
        // The negative x mirrors the enemy's picture.
        EXPECT_EQ(bench.object("Enemy1Pic").transform().localScale, fc::Vec3(-1, 1, 0));
        EXPECT_EQ(bench.contentFaults(), 0);
    }
}

// Showing the bar sets the values up once. After that only fighterPublished makes it read them
// again, and only until Gamestarted is set, so a running battle never has its maximum health
// replaced.
TEST(HealthBarScript, ValuesPublishedLateReachTheBarsUntilTheBattleStarts) {
    HealthBench bench;
    bench.object("healthBAR").setActive(true);
    bench.frames(1);
    bench.hero->Health = 1200;   // the hero's template value arrives a frame later
    PlayerStat::enemy1Name = "Late";
    // Both the health and the name have changed by now, yet the old ones must stay for these
    // frames because the flag has not been raised.
    bench.frames(2);   // the bars are not set up again while no fighter has published
    EXPECT_FLOAT_EQ(HealthBarScript::playerHealth, 1000);
    EXPECT_EQ(bench.text("EnemyNameText"), "First");
    HealthBarScript::fighterPublished = true;   // as the fighter does when it publishes
    bench.frames(1);
    EXPECT_FLOAT_EQ(HealthBarScript::playerHealth, 1200);
    EXPECT_EQ(bench.text("EnemyNameText"), "Late");
    EXPECT_FALSE(HealthBarScript::fighterPublished);

    PlayerTurnScript::Gamestarted = true;
    // A health of 5 would show at once in playerHealth if the flag still caused a new setup after
    // the start; 1200 has to survive.
    bench.hero->Health = 5;
    HealthBarScript::fighterPublished = true;
    bench.frames(2);
    EXPECT_FLOAT_EQ(HealthBarScript::playerHealth, 1200);
}

TEST(HealthBarScript, EveryDamageRequestIsAppliedInTheFrameItIsRaised) {
    struct Row {
        const char* name;
        // The rows hold lambdas without captures, so they fit a plain function pointer and run
        // only when called, after the battle has started and the gauges have been set to 10.
        void (*raise)();
        float playerHealth, enemyHealth, playerGauge, enemyGauge;
        const char* label;
    } rows[] = {
        {"enemy normal hit",
         [] {
             // The side that is hit gains its own rate, 10 + 4 = 14, while the enemy that lands
             // the blow gains a flat 20 and reaches 30.
             PlayerScript::getDamage = 120;
             HealthBarScript::DamageDoneP = true;
         },
         880, 2000, 14, 30, "120"},
        {"hit on the enemy",
         [] {
             PlayerStat::DamageDoneToEnemy = 55;
             HealthBarScript::DamageDoneE = true;
         },
         1000, 1945, 14, 13, "55"},
        {"bad attack fills the enemy gauge half as much again",
         [] {
             PlayerStat::DamageDoneToEnemy = 27;
             // The mark raises the enemy's gain from 3 to 4.5, so its gauge goes from 10 to 14.5.
             // The damage of 27 is taken as it stands and is not halved again here.
             PlayerStat::damageHalven = true;
             HealthBarScript::DamageDoneE = true;
         },
         1000, 1973, 14, 14.5f, "27"},
        {"player special",
         [] {
             // The player's special leaves the player's gauge at 10 and gives the enemy a flat 20,
             // unlike a normal hit, which feeds both sides at their rates.
             HealthBarScript::spEnemyDamage = 300;
             HealthBarScript::damSPE = true;
         },
         1000, 1700, 10, 30, "300"},
        {"enemy special, nothing blocked",
         [] {
             // With no strike blocked the full 201 lands, 1000 - 201 = 799. The player's gauge
             // gains 20 and the enemy's is emptied, since its special has been spent.
             ShieldSpecial::result = 0;
             HealthBarScript::damSPP = true;
         },
         799, 2000, 30, 0, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        HealthBench bench;
        bench.startBattle();
        // The two rates differ so that a gain credited to the wrong side would show in the
        // expected gauges.
        PlayerStat::rateOfGaugeP = 4;
        PlayerStat::rateOfGaugeE = 3;
        PlayerStat::comSpecialDamageEnemy = 201;
        HealthBarScript::playerGauge = 10;
        HealthBarScript::enemyGauge = 10;
        row.raise();
        bench.frames(1);
        EXPECT_FLOAT_EQ(HealthBarScript::pCurrentHealth, row.playerHealth);
        EXPECT_FLOAT_EQ(HealthBarScript::eCurrentHealth, row.enemyHealth);
        EXPECT_FLOAT_EQ(HealthBarScript::playerGauge, row.playerGauge);
        EXPECT_FLOAT_EQ(HealthBarScript::enemyGauge, row.enemyGauge);
        // A request left standing would be applied again in the next frame and take the same
        // damage twice.
        EXPECT_FALSE(HealthBarScript::DamageDoneP || HealthBarScript::DamageDoneE || HealthBarScript::damSPE ||
                     HealthBarScript::damSPP);
        // The enemy's special has an empty label in its row, so nothing is checked about the
        // damage box for it.
        if (*row.label) {
            EXPECT_EQ(bench.text("enemyDamageText"), row.label);
            EXPECT_TRUE(bench.shown("enemyDamageText"));
            EXPECT_TRUE(bench.shown("enemyDamageCase"));
        }
        // The bars follow next frame.
        bench.frames(1);
        EXPECT_FLOAT_EQ(bench.fill("blueBarPlayer"), row.playerHealth / 1000);
        EXPECT_FLOAT_EQ(bench.fill("blueBarEnemy"), row.enemyHealth / 2000);
    }
}

// Each blow is larger than the health left, 120 for the player and 50 for the enemy, and is read
// after a single frame. The clamp therefore has to happen along with the subtraction, not a frame
// later.
TEST(HealthBarScript, NoHitTakesHealthBelowNothingEvenForTheFrameItLands) {
    struct Row {
        const char* name;
        void (*raise)();
        float playerHealth, enemyHealth;
    } rows[] = {
        {"enemy normal hit",
         [] {
             PlayerScript::getDamage = 300;
             HealthBarScript::DamageDoneP = true;
         },
         0, 50},
        {"enemy special",
         [] {
             // The lethal mark is needed for this row to end at 0: a special judged survivable
             // would leave the player 1 health.
             HealthBarScript::isLethalForPlayer = true;
             ShieldSpecial::result = 0;
             HealthBarScript::damSPP = true;
         },
         0, 50},
        {"hit on the enemy",
         [] {
             PlayerStat::DamageDoneToEnemy = 90;
             HealthBarScript::DamageDoneE = true;
         },
         120, 0},
        {"player special",
         [] {
             HealthBarScript::spEnemyDamage = 400;
             HealthBarScript::damSPE = true;
         },
         120, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        HealthBench bench;
        bench.startBattle();
        PlayerStat::comSpecialDamageEnemy = 201;
        HealthBarScript::pCurrentHealth = 120;
        HealthBarScript::eCurrentHealth = 50;
        row.raise();
        bench.frames(1);
        EXPECT_FLOAT_EQ(HealthBarScript::pCurrentHealth, row.playerHealth);
        EXPECT_FLOAT_EQ(HealthBarScript::eCurrentHealth, row.enemyHealth);
    }
}

// This needs no bench, because the call works on the static gauge directly: 50 - 35 leaves 15,
// while 10 - 35 stops at 0 instead of going to -25.
TEST(HealthBarScript, APartnerGaugeSetBackStopsAtEmpty) {
    struct Row {
        float filled, setBack, left;
    } rows[] = {{50, 35, 15}, {35, 35, 0}, {10, 35, 0}, {0, 18, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.filled);
        HealthBarScript::fillerPartner = row.filled;
        HealthBarScript::setBackPartnerGauge(row.setBack);
        EXPECT_FLOAT_EQ(HealthBarScript::fillerPartner, row.left);
    }
}

TEST(HealthBarScript, EnemySpecialDamageDependsOnTheBlockedStrikes) {
    struct Row {
        int blocked;
        float taken;
    } rows[] = {{0, 201}, {1, 180}, {2, 150}, {3, 100}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.blocked);
        HealthBench bench;
        bench.startBattle();
        PlayerStat::comSpecialDamageEnemy = 201;
        HealthBarScript::enemyGauge = 100;
        ShieldSpecial::result = row.blocked;
        HealthBarScript::damSPP = true;
        bench.frames(1);
        EXPECT_FLOAT_EQ(HealthBarScript::pCurrentHealth, 1000 - row.taken);
        // The special empties the enemy's gauge however many strikes were blocked, and the player
        // gains the same 20 in every row.
        EXPECT_FLOAT_EQ(HealthBarScript::enemyGauge, 0);
        EXPECT_FLOAT_EQ(HealthBarScript::playerGauge, 20);
    }
}

// The enemy's special judged the hit survivable (a perfect defence, or exactly the health left):
// the player keeps standing with something left, and a lethal one still ends in the loss.
TEST(HealthBarScript, EnemySpecialJudgedSurvivableNeverLeavesThePlayerAtNothing) {
    struct Row {
        const char* name;
        int blocked;
        float health;
        // This mark, not the arithmetic, decides between 1 and 0. Three blocks still let 310 of
        // the 620 through against 181 health, yet the unmarked player keeps 1. One block lets 558
        // through against 500, and the marked player falls to 0 and loses.
        bool lethal;
        float left;
        bool lost;
    } rows[] = {{"perfect defence against more than the health left", 3, 181, false, 1, false},
                {"exactly the health left", 0, 620, false, 1, false},
                {"survivable with health to spare", 2, 600, false, 135, false},
                {"lethal", 1, 500, true, 0, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        HealthBench bench;
        bench.startBattle();
        PlayerStat::comSpecialDamageEnemy = 620;
        HealthBarScript::pCurrentHealth = row.health;
        HealthBarScript::isLethalForPlayer = row.lethal;
        ShieldSpecial::result = row.blocked;
        HealthBarScript::damSPP = true;
        // The second frame gives a loss time to be noticed, so the rows that expect none are not
        // simply read too early.
        bench.frames(2);
        EXPECT_FLOAT_EQ(HealthBarScript::pCurrentHealth, row.left);
        EXPECT_EQ(HealthBarScript::gameEnds.get(), row.lost);
        EXPECT_EQ(PlayerTurnScript::gameResult.get() == GameResult::kLost, row.lost);
    }
}

// The 2500 exceeds the enemy's 2000. The flat 20 that a special otherwise gives the enemy must not
// be added, so the gauge stays at 50.
TEST(HealthBarScript, PlayerSpecialStopsFeedingTheEnemyGaugeOnceTheEnemyIsDown) {
    HealthBench bench;
    bench.startBattle();
    HealthBarScript::enemyGauge = 50;
    HealthBarScript::spEnemyDamage = 2500;
    HealthBarScript::damSPE = true;
    bench.frames(1);
    EXPECT_FLOAT_EQ(HealthBarScript::enemyGauge, 50);
}

// The limit is inclusive: 60 of 2000 is exactly 3 percent and counts, 62 is 3.1 percent and does
// not. With a second enemy waiting, 30 of 1000 is also 3 percent but starts nothing.
TEST(HealthBarScript, FinishingMoveStartsAtThreePercentOfTheLoneEnemysHealth) {
    struct Row {
        const char* name;
        int enemies;
        float health;   // of the 2000 maximum (a lone enemy's 1000 doubled), or 1000 with two enemies
        bool finishing;
    } rows[] = {{"exactly 3 %", 1, 60, true}, {"3.1 %", 1, 62, false}, {"two enemies left", 2, 30, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        BattleSetup setup;
        setup.enemies = row.enemies;
        setup.secondEnemyWaiting = row.enemies == 2;
        HealthBench bench(setup);
        bench.startBattle();
        PlayerTurnScript::timeIsOn = true;
        HealthBarScript::eCurrentHealth = row.health;
        bench.frames(1);
        EXPECT_EQ(PlayerTurnScript::FinishingMove.get(), row.finishing);
        EXPECT_EQ(PlayerScript::enemyFinish.get(), row.finishing);
        // Starting the finishing move also stops the turn's clock, which is why the flag is set by
        // hand before the frame.
        EXPECT_EQ(PlayerTurnScript::timeIsOn.get(), !row.finishing);
    }
}

// The change takes two steps: the first enemy at zero health only records the fall and passes the
// turn, and the later changeEnemy request brings the newcomer. No win may be declared in between.
TEST(HealthBarScript, FirstOfTwoEnemiesFallingBringsTheSecond) {
    BattleSetup setup;
    setup.enemies = 2;
    setup.secondEnemyWaiting = true;
    HealthBench bench(setup);
    bench.startBattle();
    EXPECT_FALSE(HealthBarScript::enemyJustOne);
    EXPECT_TRUE(bench.shown("Enemy2Pic"));
    EXPECT_EQ(bench.object("Enemy2Pic").getComponent<fc::Image>()->picture, "secondEnemyIcon");

    HealthBarScript::eCurrentHealth = 0;
    bench.frames(1);
    EXPECT_EQ(PlayerTurnScript::playState, PlayState::kEnemyTurn);
    EXPECT_EQ(HealthBarScript::dieReasonE, 2);

    // The end of its "Died" asks for the change.
    HealthBarScript::changeEnemy = true;
    bench.frames(1);
    EXPECT_FALSE(HealthBarScript::changeEnemy);
    EXPECT_TRUE(SpawnerC::spawningEnemyAgain);
    EXPECT_TRUE(PlayerTurnScript::Purge);
    // From here the second enemy counts as the only one left, although its health was not doubled
    // as a lone enemy's is.
    EXPECT_TRUE(HealthBarScript::enemyJustOne);
    EXPECT_TRUE(bench.shown("newEnemyAppearScreen"));
    EXPECT_FALSE(bench.shown("Enemy2Pic"));
    EXPECT_FALSE(bench.shown("EnemyPicContainer"));
    EXPECT_EQ(bench.object("Enemy1Pic").getComponent<fc::Image>()->picture, "secondEnemyIcon");
    EXPECT_EQ(bench.text("EnemyNameText"), "Second");

    // The spawner gives the newcomer its own health; the bar is drawn against the first's maximum.
    HealthBarScript::eCurrentHealth = 700;
    bench.frames(1);
    // The maximum stays at the first enemy's 1000, so the newcomer's 700 draws the bar at 700 /
    // 1000 = 0.7 and not full.
    EXPECT_FLOAT_EQ(HealthBarScript::enemyHealth, 1000);
    EXPECT_FLOAT_EQ(bench.fill("blueBarEnemy"), 0.7f);
}

// A loss resets the merge bonuses, adds one to restartSpin and shows its text at once, but the
// button and the game-over sound wait for two seconds.
TEST(HealthBarScript, LethalHitLosesAndShowsPlayAgainTwoSecondsLater) {
    HealthBench bench;
    bench.startBattle();
    CharSpaceScript::restartSpin = 2;
    CharSpaceScript::mergeBonusAttack = 5;
    CharSpaceScript::bonusHealth = 50;
    CharSpaceScript::bonusSpecial = 7;
    CharSpaceScript::bonusSpeed = 1;
    HealthBarScript::pCurrentHealth = 80;
    HealthBarScript::isLethalForPlayer = true;
    PlayerScript::getDamage = 100;
    HealthBarScript::DamageDoneP = true;
    bench.frames(1);

    EXPECT_FALSE(HealthBarScript::playerHealthNot0);
    EXPECT_EQ(HealthBarScript::dieReasonP, 1);
    EXPECT_EQ(PlayerTurnScript::gameResult, GameResult::kLost);
    EXPECT_FALSE(PlayerTurnScript::gameNotOver);
    EXPECT_TRUE(HealthBarScript::gameEnds);
    EXPECT_TRUE(bench.shown("YouLoseText"));
    EXPECT_EQ(PlayerTurnScript::playState, PlayState::kNoBattle);
    EXPECT_EQ(CharSpaceScript::restartSpin, 3);
    EXPECT_FLOAT_EQ(CharSpaceScript::mergeBonusAttack + CharSpaceScript::bonusHealth + CharSpaceScript::bonusSpecial +
                        CharSpaceScript::bonusSpeed,
                    0);
    EXPECT_TRUE(SoundManager::ResultOn);
    EXPECT_TRUE(SoundManager::SoundPlay);
    EXPECT_FALSE(SoundManager::GameOverSoundOn) << "the game-over sound comes with the button";
    EXPECT_FALSE(bench.shown("playAgainButton"));
    // the enemy's special that dealt the blow ends by asking for the loss again: a battle is lost once
    HealthBarScript::YouLosing = true;
    bench.frames(1);
    EXPECT_FALSE(HealthBarScript::YouLosing);
    EXPECT_EQ(CharSpaceScript::restartSpin, 3);

    // Cleared by hand so that finding it set again later proves the button's arrival requested a
    // sound of its own.
    SoundManager::SoundPlay = false;
    bench.frames(57);   // 1.97 s after the loss
    EXPECT_FALSE(bench.shown("playAgainButton"));
    EXPECT_FALSE(SoundManager::GameOverSoundOn);
    bench.frames(3);
    EXPECT_TRUE(bench.shown("playAgainButton"));
    EXPECT_TRUE(SoundManager::GameOverSoundOn);
    EXPECT_TRUE(SoundManager::SoundPlay);
    EXPECT_FLOAT_EQ(HealthBarScript::pCurrentHealth, 0);   // clamped
}

// Zero health alone is not a loss. The hit must also carry isLethalForPlayer, so here the health
// is clamped to 0 and the battle goes on.
TEST(HealthBarScript, HitToNothingWithoutTheLethalMarkDoesNotLose) {
    HealthBench bench;
    bench.startBattle();
    HealthBarScript::pCurrentHealth = 80;
    HealthBarScript::isLethalForPlayer = false;
    PlayerScript::getDamage = 100;
    HealthBarScript::DamageDoneP = true;
    bench.frames(2);
    EXPECT_FALSE(HealthBarScript::gameEnds);
    EXPECT_FALSE(bench.shown("YouLoseText"));
    EXPECT_FLOAT_EQ(HealthBarScript::pCurrentHealth, 0);
}

// The stage bonus is added to restartSpin, 1 + 2 = 3. The death flag and the half-speed time scale
// are set beforehand to show that the win undoes both.
TEST(HealthBarScript, WinShowsTheWinScreenAndGrantsTheStageBonus) {
    HealthBench bench;
    bench.startBattle();
    CharSpaceScript::restartSpin = 1;
    CharSpaceScript::StageBonus = 2;
    bench.enemyAnim->setBool("isDead", true);
    bench.world->setTimeScale(0.5f);
    HealthBarScript::Youwinning = true;
    bench.frames(1);
    EXPECT_TRUE(bench.shown("YouWin"));
    EXPECT_FALSE(bench.shown("HealthBarFolder"));
    EXPECT_TRUE(HealthBarScript::gameEnds);
    EXPECT_EQ(CharSpaceScript::restartSpin, 3);
    EXPECT_FALSE(bench.enemyAnim->getBool("isDead"));
    EXPECT_FLOAT_EQ(bench.world->timeScale(), 1);
    EXPECT_TRUE(CameraControl::playerTargetCamOn);
    EXPECT_TRUE(CameraControl::camChangeNow);
    EXPECT_TRUE(SoundManager::ResultOn);
    EXPECT_TRUE(SoundManager::SoundPlay);
}

TEST(HealthBarScript, EnemyDeathScreenPlaysTheDeathAtHalfSpeed) {
    HealthBench bench;
    bench.startBattle();
    HealthBarScript::EnemyDieScreen = true;
    bench.frames(1);
    EXPECT_TRUE(bench.enemyAnim->getBool("isDead"));
    EXPECT_FLOAT_EQ(bench.enemyAnim->speed, 0.5f);
    EXPECT_EQ(HealthBarScript::dieReasonE, 3);
    EXPECT_FALSE(HealthBarScript::EnemyDieScreen);
}

// A gauge counts as full only from 100: 99 is not flagged, while 120 and 104 are flagged and cut
// back to 100.
TEST(HealthBarScript, GaugesAreCappedAndFlaggedFullAtOneHundred) {
    HealthBench bench;
    bench.startBattle();
    HealthBarScript::playerGauge = 99;
    HealthBarScript::enemyGauge = 120;
    bench.frames(1);
    EXPECT_FALSE(PlayerTurnScript::playerSpecialFull);
    EXPECT_TRUE(PlayerTurnScript::enemySpecialFull);
    EXPECT_FLOAT_EQ(HealthBarScript::enemyGauge, 100);
    HealthBarScript::playerGauge = 104;
    bench.frames(1);
    EXPECT_TRUE(PlayerTurnScript::playerSpecialFull);
    EXPECT_FLOAT_EQ(HealthBarScript::playerGauge, 100);
}

TEST(HealthBarScript, PartnerGaugeFillsOneUnitPerSecondThenReportsReady) {
    HealthBench bench;
    bench.startBattle();
    EXPECT_TRUE(PlayerTurnScript::partnerReady);   // the gauge starts full
    HealthBarScript::fillerPartner = 28;
    bench.frames(30);   // one second
    EXPECT_NEAR(HealthBarScript::fillerPartner, 29, 0.05f);
    EXPECT_FALSE(PlayerTurnScript::partnerReady);
    EXPECT_FALSE(bench.shown("partnerFULLImage"));
    // 62 frames from 28 would come to a little over 30, so this also covers the cap at exactly 30,
    // where readiness returns and the full picture replaces the other.
    bench.frames(32);
    EXPECT_TRUE(PlayerTurnScript::partnerReady);
    EXPECT_FLOAT_EQ(HealthBarScript::fillerPartner, 30);
    EXPECT_TRUE(bench.shown("partnerFULLImage"));
    EXPECT_FALSE(bench.shown("PartnerPic2"));
}

TEST(HealthBarScript, TrailingBarDrainsAtOneTwentiethPerSecond) {
    HealthBench bench;
    bench.startBattle();
    HealthBarScript::pCurrentHealth = 500;
    // 60 frames are two seconds, so the trailing bar has lost 2 x 0.05 and stands at 0.9, although
    // the health itself fell to half at once.
    bench.frames(60);
    EXPECT_NEAR(bench.fill("redBarPlayer"), 0.9f, 0.005f);
    // Level with its health bar it dips one step below it and then waits there.
    EXPECT_NEAR(bench.fill("redBarEnemy"), 1.0f, 0.05f / 30 + 1e-5f);
    EXPECT_LT(bench.fill("redBarEnemy"), 1.0f);
    HealthBarScript::pCurrentHealth = 300;
    // From 0.9 down to 0.3 takes 12 seconds, or 360 frames. The 40 to spare show that the bar
    // stops there, within one step of 0.05 / 30.
    bench.frames(400);
    EXPECT_NEAR(bench.fill("redBarPlayer"), 0.3f, 0.05f / 30 + 1e-4f);
}
