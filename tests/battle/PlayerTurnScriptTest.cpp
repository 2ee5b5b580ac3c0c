// The player's attack phase on the authored battle screen, pressed through its real buttons.
// Stand-in fighters (an animator with the battle's states) stand in the fighter containers; the
// end of the enemy's reaction is played by the test, which raises what that reaction raises.
#include <gtest/gtest.h>

#include <memory>

#include "TestWorld.h"
#include "app/SaveManager.h"
#include "battle/HealthBarScript.h"
#include "battle/PlayerScript.h"
#include "battle/PlayerStat.h"
#include "battle/PlayerTurnScript.h"
#include "battle/ShieldPrepareScript.h"
#include "content/Scene.h"
#include "platform/Animator.h"
#include "platform/Render.h"
#include "platform/Ui.h"
#include "staging/CamChooser.h"
#include "staging/CameraSpecialScript.h"
#include "staging/SpawnerC.h"

// The fixture carries the name of the class under test, so the game class is reached as Turn.
using Turn = ::PlayerTurnScript;

namespace turntest {

std::shared_ptr<const fc::AnimatorController> fighterController() {
    auto c = std::make_shared<fc::AnimatorController>();
    c->name = "standIn";
    fc::Clip idle;
    idle.loop = true;
    c->states.push_back({"idle", idle});
    for (const char* s : {"Fist1", "Fist2", "Fist3", "Kick1", "Kick2", "Kick3", "Energy1", "Energy2", "Energy3",
                          "Taunt", "newEnter", "PowerBuild"}) {
        fc::Clip move;
        move.length = 0.8f;
        c->states.push_back({s, move});
    }
    c->defaultState = "idle";
    c->parameters.push_back({"EnemyNormalAttack", false});
    c->parameters.push_back({CameraSpecialScript::kOwnSpecialParameter, false});
    return c;
}

class PlayerTurnScript : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        content::buildScene(*world);
        for (const char* container : {"MainCharContainer", "PartnerCharContainer", "Enemy1CharContainer"})
            if (fc::GameObject* c = world->find(container)) addFighter(*c);
            else ADD_FAILURE() << "no container " << container << " among " << world->objectCount() << " objects";
        world->begin();
        Turn::playState = PlayState::kPlayerAttack;   // as the intro's end does: the selection hub left it at 0
        HealthBarScript::enemyHealth = 100;
        // the start-up sequence brings the main canvas, and with it the battle screen, up at 5 s
        ASSERT_TRUE(runUntil([&] { return world->find("MainCanvas")->activeSelf(); }, 200));
        frames(2);   // the battle starts, then its buttons take presses
        turn = world->find("BattleScreen")->getComponent<Turn>();
        ASSERT_NE(turn, nullptr);
    }
    fc::GameObject& addFighter(fc::GameObject& container) {
        fc::GameObject& f = world->createObject(container.name + "Fighter", &container);
        f.addComponent<fc::Animator>().controller = fighterController();
        f.addComponent<fc::MeshRenderer>();
        return f;
    }
    bool shown(const char* name) { return world->find(name)->activeSelf(); }
    void press(const char* buttonName) {
        auto* w = world->find(buttonName)->getComponent<fc::Widget>();
        world->input().queueTap(w->screenCentre());
        frames(1);
    }
    // What the end of the enemy's reaction raises after a first or second combo hit.
    void reactionAwaitsNextHit() {
        Turn::waitForAttack = true;
        frames(1);
    }
    std::string mainState() { return Turn::mainAnim->currentState(); }
    Turn* turn = nullptr;
};

const char* kCues[] = {"PunchCue", "KickCue", "EnergyCue"};
const char* kCombos[] = {"PunchCombo", "KickCombo", "EnergyCombo"};
const char* kButtons[] = {"RedButton", "GreenButton", "YellowButton"};

TEST_F(PlayerTurnScript, BattleStartsWithEveryMarkShownAndTheCountdownHidden) {
    EXPECT_EQ(Turn::playState, PlayState::kPlayerAttack);
    EXPECT_TRUE(Turn::Gamestarted);
    EXPECT_TRUE(shown("Playing3Button"));
    EXPECT_TRUE(shown("MiddleGuideUI"));
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(shown(kCues[i])) << kCues[i];
        EXPECT_TRUE(shown(kCombos[i])) << kCombos[i];
        EXPECT_TRUE(world->find(kButtons[i])->getComponent<fc::Button>()->interactable) << kButtons[i];
    }
    EXPECT_FALSE(shown("TimerTextCase"));
    EXPECT_EQ(mainState(), "idle");
    expectNoContentFaults();
}

TEST_F(PlayerTurnScript, FirstPressStartsAComboAndTheFullCountdown) {
    Turn::mainTimer = 7;
    frames(20);   // the silent countdown runs from 10 meanwhile
    EXPECT_LT(turn->timeLeft(), 10.0f);
    press("GreenButton");
    EXPECT_EQ(Turn::comboCount, 1);
    EXPECT_TRUE(Turn::comboIsActive);
    EXPECT_TRUE(Turn::lastButtonGreen);
    EXPECT_EQ(mainState(), "Kick1");
    EXPECT_TRUE(PlayerScript::destroyPartner);
    EXPECT_TRUE(shown("TimerTextCase"));
    EXPECT_TRUE(shown("GreenPressed"));
    EXPECT_NEAR(turn->timeLeft(), 7.0f, 0.1f);
    EXPECT_TRUE(shown("KickCue"));
    EXPECT_TRUE(shown("KickCombo"));
    EXPECT_FALSE(shown("PunchCue"));
    EXPECT_FALSE(shown("EnergyCombo"));
    frames(1);
    EXPECT_FALSE(world->find("GreenButton")->getComponent<fc::Button>()->interactable);
    EXPECT_EQ(world->find("TimerText")->getComponent<fc::TextLabel>()->text, "6");
    expectNoContentFaults();
}

TEST_F(PlayerTurnScript, ComboWithTheSameButtonRunsToItsThirdHitWhichRemovesAllCues) {
    press("RedButton");
    reactionAwaitsNextHit();
    press("RedButton");
    EXPECT_EQ(Turn::comboCount, 2);
    EXPECT_EQ(mainState(), "Fist2");
    EXPECT_TRUE(shown("SpeedLiningCombo"));
    reactionAwaitsNextHit();
    press("RedButton");
    EXPECT_EQ(Turn::comboCount, 3);
    EXPECT_EQ(mainState(), "Fist3");
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(shown(kCues[i])) << kCues[i];
        EXPECT_FALSE(shown(kCombos[i])) << kCombos[i];
    }
    expectNoContentFaults();
}

TEST_F(PlayerTurnScript, AnotherButtonDuringAComboIsABadAttack) {
    press("RedButton");
    reactionAwaitsNextHit();
    const float before = turn->timeLeft();
    const int difficulty = turn->difficulty();
    press("YellowButton");
    EXPECT_FALSE(Turn::attacksucceed);
    EXPECT_FALSE(Turn::comboIsActive);
    EXPECT_EQ(mainState(), "Energy1");
    EXPECT_EQ(turn->difficulty(), difficulty + 2);
    EXPECT_NEAR(turn->timeLeft(), before - 0.2f - 1.0f / 30, 0.01f);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(shown(kCues[i])) << kCues[i];
}

TEST_F(PlayerTurnScript, PressWhileNoPressIsAwaitedDoesNothing) {
    press("RedButton");
    const int drawn = turn->lastDrawn();
    Turn::waitForAttack = false;
    // the button is off now; even a direct call is refused
    turn->KickingButton();
    EXPECT_EQ(Turn::comboCount, 1);
    EXPECT_TRUE(Turn::lastButtonRed);
    EXPECT_EQ(turn->lastDrawn(), drawn);
    EXPECT_EQ(mainState(), "Fist1");
}

TEST_F(PlayerTurnScript, ComboNotContinuedWithinTwoSecondsEndsAndANewPatternIsShown) {
    press("RedButton");
    const int drawn = turn->lastDrawn();
    frames(59);
    EXPECT_EQ(Turn::comboCount, 1);
    ASSERT_TRUE(runUntil([&] { return Turn::comboCount == 0; }, 3));
    frames(2);   // attackSpace -> attackEnded -> the next pattern
    const auto pattern = Turn::cuePattern(drawn);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(shown(kCues[i]), pattern.cue[i]) << kCues[i];
        EXPECT_EQ(shown(kCombos[i]), pattern.combo[i]) << kCombos[i];
    }
    EXPECT_TRUE(Turn::waitForAttack);
}

TEST_F(PlayerTurnScript, StalledAttackChainGetsAFreshPatternFromTheWatchdog) {
    // a single good hit whose reaction never reports back
    press("RedButton");
    Turn::comboCount = 0;
    Turn::comboIsActive = false;
    turn->RemoveAllActiveCue();
    frames(1);
    ASSERT_TRUE(turn->isWatchdogArmed());
    EXPECT_FALSE(Turn::waitForAttack);
    ASSERT_TRUE(runUntil([&] { return Turn::waitForAttack.get(); }, 80));
    EXPECT_FALSE(turn->isWatchdogArmed());
}

TEST_F(PlayerTurnScript, CountdownShowsWholeSecondsThenTimeUpAndHandsOver1Point4SecondsLater) {
    Turn::mainTimer = 3;
    Turn::partnerReady = true;
    press("RedButton");
    auto* text = world->find("TimerText")->getComponent<fc::TextLabel>();
    frames(15);
    EXPECT_EQ(text->text, std::to_string(static_cast<int>(turn->timeLeft())));
    ASSERT_TRUE(runUntil([&] { return turn->timeLeft() <= 0; }, 200));
    EXPECT_EQ(text->text, " ");
    EXPECT_TRUE(shown("TimeUpCase"));
    EXPECT_FALSE(Turn::timeIsOn);
    // the combo of the first press ended long ago, so the phase ends in the same frame
    EXPECT_EQ(Turn::comboCount, 0);
    EXPECT_TRUE(turn->isHandingOver());
    EXPECT_TRUE(shown("CautionNotice"));
    EXPECT_TRUE(CamChooser::PlayerTurnEnded);
    for (const char* b : kButtons) EXPECT_FALSE(world->find(b)->getComponent<fc::Button>()->interactable) << b;
    int waited = 0;
    while (Turn::playState == PlayState::kPlayerAttack && waited < 100) {
        frames(1);
        ++waited;
    }
    EXPECT_NEAR(waited, 42, 1);                              // 1.4 s of 1/30 s frames
    EXPECT_EQ(Turn::playState, PlayState::kPartnerOption);   // the partner combination is offered
    EXPECT_TRUE(shown("AssistAttack"));
    EXPECT_FALSE(shown("Playing3Button"));
    EXPECT_FALSE(shown("CautionNotice"));
    expectNoContentFaults();
}

// The countdown runs out while the last hit's reaction still plays; its end declares the
// finishing move, whose special is the hand-over: the pending one must not offer the partner over it.
TEST_F(PlayerTurnScript, FinishingMoveDuringTheHandOverDelayKeepsTheSpecial) {
    Turn::mainTimer = 3;
    Turn::partnerReady = true;
    press("RedButton");
    ASSERT_TRUE(runUntil([&] { return turn->isHandingOver(); }, 200));
    Turn::FinishingMove = true;
    Turn::attackSpace = true;
    frames(1);
    EXPECT_EQ(Turn::playState, PlayState::kPlayerSpecial);
    EXPECT_FALSE(turn->isHandingOver());
    frames(60);
    EXPECT_EQ(Turn::playState, PlayState::kPlayerSpecial) << "the special goes on";
    EXPECT_FALSE(shown("AssistAttack"));
    EXPECT_FALSE(shown("CautionNotice"));
    expectNoContentFaults();
}

TEST_F(PlayerTurnScript, PhaseEndsOnlyAfterTheRunningComboHasEnded) {
    Turn::mainTimer = 1;
    press("RedButton");
    reactionAwaitsNextHit();
    frames(20);
    press("RedButton");   // a second hit just before time-up: the combo runs 2 s more
    ASSERT_TRUE(runUntil([&] { return turn->timeLeft() <= 0; }, 60));
    EXPECT_GT(Turn::comboCount, 0);
    EXPECT_FALSE(turn->isHandingOver());
    ASSERT_TRUE(runUntil([&] { return turn->isHandingOver(); }, 90));
    EXPECT_EQ(Turn::comboCount, 0);
}

// The first turn waits for its first press however late it comes, and shows no "TIME UP" while
// it waits: the countdown the player meets starts with that press.
TEST_F(PlayerTurnScript, FirstPressLaterThanTheSilentCountdownKeepsThePhaseAndShowsNoTimeUp) {
    frames(310);
    EXPECT_FALSE(shown("TimeUpCase"));
    frames(3000);
    EXPECT_FALSE(shown("TimeUpCase")) << "nothing ran out while the turn waited";
    EXPECT_FALSE(turn->isHandingOver());
    EXPECT_EQ(Turn::playState, PlayState::kPlayerAttack);
    press("YellowButton");
    EXPECT_FALSE(shown("TimeUpCase"));
    EXPECT_NEAR(turn->timeLeft(), Turn::mainTimer, 0.1f);
}

// A battle that follows one whose countdown ran out (every battle from the screens after the
// first) starts with nothing of that countdown on the screen.
TEST_F(PlayerTurnScript, NewBattleShowsNoTimeUpLeftFromTheLastOne) {
    frames(10);
    world->find("TimeUpCase")->setActive(true);   // the last battle's countdown ran out
    // the next battle begins as the intro's end starts it
    Turn::Gamestarted = false;
    Turn::playState = PlayState::kPlayerAttack;
    frames(1);
    EXPECT_TRUE(Turn::Gamestarted);
    EXPECT_FALSE(shown("TimeUpCase"));
    EXPECT_FALSE(shown("TimerTextCase"));
    EXPECT_TRUE(turn->awaitsFirstPress());
}

// On a first launch the intro shows the tutorial as the battle starts. Nobody is timed while its
// tips are read: the first turn's countdown begins when the tutorial closes, or at the first press,
// which closes it.
TEST_F(PlayerTurnScript, FirstTurnIsNotTimedWhileTheTutorialIsRead) {
    ASSERT_FALSE(SaveManager::notFirstGame);
    world->find("PlayingTutorial")->setActive(true);   // as the intro's end shows it
    bool timeUp = false;
    ASSERT_TRUE(runUntil(
        [&] {
            timeUp = timeUp || shown("TimeUpCase");
            return world->find("GoFightButton")->activeInHierarchy();
        },
        13 * 30));
    EXPECT_FALSE(timeUp) << "the countdown ran out while the tips were read";
    EXPECT_FLOAT_EQ(turn->timeLeft(), Turn::kFirstPhaseTimer);
    for (const char* b : kButtons) EXPECT_TRUE(world->find(b)->getComponent<fc::Button>()->interactable) << b;

    press("GoFightButton");
    frames(30);
    EXPECT_NEAR(turn->timeLeft(), Turn::kFirstPhaseTimer - 1, 0.1f) << "the first turn's countdown began";
    EXPECT_TRUE(turn->awaitsFirstPress());
    expectNoContentFaults();
}

TEST_F(PlayerTurnScript, FirstPressWhileTheTutorialIsReadClosesItAndStartsTheCountdown) {
    world->find("PlayingTutorial")->setActive(true);
    frames(4 * 30);   // the second tip
    ASSERT_TRUE(world->find("TutorialText2")->activeInHierarchy());
    EXPECT_FLOAT_EQ(turn->timeLeft(), Turn::kFirstPhaseTimer);
    press("GreenButton");
    EXPECT_FALSE(turn->awaitsFirstPress());
    frames(1);
    EXPECT_FALSE(world->find("PlayingTutorial")) << "the tips go as the timed turn starts";
    EXPECT_NEAR(turn->timeLeft(), Turn::mainTimer, 0.1f);
    expectNoContentFaults();
}

struct HandOverRow {
    const char* name;
    float enemyHealth;
    bool partnerReady, specialFull, enemyJustOne;
    int playState;
};

TEST_F(PlayerTurnScript, HandOverAfterThePhaseDependsOnTheEnemysMaximumHealthAndTheGauges) {
    // One battle is run to its hand-over for each row.
    const HandOverRow rows[] = {
        {"partner option wins over a full special", 100, true, true, false, 2},
        {"full special", 100, false, true, false, 3},
        {"enemy's turn", 100, false, false, false, 5},
        {"weak enemy never attacks: special", 20, false, false, false, 3},
        {"weak enemy, partner ready", 20, true, false, false, 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Turn::Gamestarted = false;   // a fresh battle on the same screen
        frames(2);
        Turn::mainTimer = 1;
        HealthBarScript::enemyHealth = row.enemyHealth;
        HealthBarScript::enemyJustOne = row.enemyJustOne;
        press("RedButton");
        // The health bars keep both flags from their gauges: a full partner gauge, a full special gauge.
        HealthBarScript::partnerFillGauge = 60;
        HealthBarScript::fillerPartner = row.partnerReady ? 60.0f : 0.0f;
        HealthBarScript::playerGauge = row.specialFull ? 100.0f : 0.0f;
        ASSERT_TRUE(runUntil([&] { return Turn::playState != PlayState::kPlayerAttack; }, 200));
        EXPECT_EQ(Turn::playState, row.playState);
        if (row.playState == PlayState::kEnemyTurn) {
            frames(1);
            EXPECT_EQ(Turn::enemyAnim->currentState(), "Taunt");
            EXPECT_TRUE(shown("EnemyAboutToAttackText"));
        }
        Turn::playState = PlayState::kPlayerAttack;
    }
}

// An enemy without maximum health ends the phase with its fall: the win, or the next enemy.
TEST_F(PlayerTurnScript, HandOverWithNoEnemyHealthAtAllEndsTheBattleOrBringsTheNextEnemy) {
    struct Row {
        const char* name;
        float enemyHealth;
        bool enemyJustOne;
    } rows[] = {{"last enemy, none", 0, true},
                {"last enemy, below none", -5, true},
                {"first of two, below none", -5, false}};   // the change comes last: it replaces the enemy
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Turn::Gamestarted = false;   // a fresh battle on the same screen
        frames(2);
        Turn::mainTimer = 1;
        HealthBarScript::gameEnds = false;
        SpawnerC::spawningEnemyAgain = false;
        press("RedButton");
        HealthBarScript::enemyHealth = row.enemyHealth;
        HealthBarScript::eCurrentHealth = 10;
        HealthBarScript::enemyJustOne = row.enemyJustOne;
        HealthBarScript::fillerPartner = HealthBarScript::partnerFillGauge = 60;   // the partner is ready
        // the health bars act on the win or the change in the frame of the hand-over
        ASSERT_TRUE(runUntil([&] { return HealthBarScript::gameEnds || SpawnerC::spawningEnemyAgain; }, 200));
        EXPECT_EQ(HealthBarScript::gameEnds.get(), row.enemyJustOne);
        EXPECT_EQ(SpawnerC::spawningEnemyAgain.get(), !row.enemyJustOne);
        EXPECT_EQ(Turn::playState, PlayState::kPlayerAttack) << "no partner option, special or enemy turn";
        EXPECT_FALSE(shown("AssistAttack"));
        EXPECT_FALSE(Turn::prepareEnemyAttack);
    }
}

// A shield already up stays as it is; the request is used up all the same.
TEST_F(PlayerTurnScript, ShieldRequestWhileTheShieldShowsOnlyClearsTheRequest) {
    world->find("ShieldScreen")->setActive(true);
    Turn::playState = PlayState::kPartnerOption;
    ShieldPrepareScript::PreparingShield = false;
    Turn::enemyNormalAttackState = true;
    frames(1);
    EXPECT_FALSE(Turn::enemyNormalAttackState);
    EXPECT_EQ(Turn::playState, PlayState::kPartnerOption);
    EXPECT_FALSE(ShieldPrepareScript::PreparingShield);
    EXPECT_TRUE(shown("ShieldScreen"));
    world->find("ShieldScreen")->setActive(false);
    Turn::enemyNormalAttackState = true;
    frames(1);
    EXPECT_EQ(Turn::playState, PlayState::kEnemyTurn);
    EXPECT_TRUE(shown("ShieldScreen"));
}

// The first of two enemies fell in the middle of the attack: the phase stops and stands still
// (no countdown, no hand-over) until the turn is given back.
TEST_F(PlayerTurnScript, EnemyFallingDuringTheAttackFreezesThePhase) {
    Turn::mainTimer = 8;
    press("RedButton");
    ASSERT_GT(turn->timeLeft(), 5);
    Turn::comboCount = 1;
    Turn::negateAttackBecauseEnemyDied = true;
    frames(1);
    EXPECT_FALSE(Turn::negateAttackBecauseEnemyDied);
    EXPECT_FALSE(turn->playerCanAttack);
    EXPECT_EQ(Turn::comboCount, 0);
    EXPECT_FLOAT_EQ(turn->timeLeft(), 0);
    EXPECT_EQ(mainState(), "idle");
    EXPECT_FALSE(shown("Playing3Button"));
    EXPECT_FALSE(shown("MiddleGuideUI"));
    frames(90);   // three seconds: no hand-over follows
    EXPECT_EQ(Turn::playState, PlayState::kPlayerAttack);
    EXPECT_FALSE(Turn::prepareEnemyAttack);
    EXPECT_FALSE(shown("AssistAttack"));
    EXPECT_FLOAT_EQ(turn->timeLeft(), 0);
}

// The countdown runs out while the last hit's animation still plays, and that hit fells the first
// of two enemies: the end of its death brings the second in, so the hand-over that was pending
// must not start the fallen enemy's turn over its death.
TEST_F(PlayerTurnScript, FirstOfTwoEnemiesFallingDuringTheHandOverDelayCancelsIt) {
    Turn::mainTimer = 3;
    Turn::partnerReady = false;
    press("RedButton");
    ASSERT_TRUE(runUntil([&] { return turn->isHandingOver(); }, 200));
    Turn::negateAttackBecauseEnemyDied = true;
    frames(1);
    EXPECT_FALSE(turn->isHandingOver());
    frames(90);
    EXPECT_EQ(Turn::playState, PlayState::kPlayerAttack) << "nothing is handed over";
    EXPECT_FALSE(Turn::prepareEnemyAttack);
    EXPECT_NE(Turn::enemyAnim->currentState(), "Taunt");
    EXPECT_FALSE(shown("AssistAttack"));
    EXPECT_FALSE(shown("CautionNotice"));
    expectNoContentFaults();
}

TEST_F(PlayerTurnScript, BackToPlayerAttackRestartsTheCountdownWithFullTime) {
    Turn::mainTimer = 1;
    press("RedButton");
    ASSERT_TRUE(runUntil([&] { return Turn::playState != PlayState::kPlayerAttack; }, 200));
    Turn::mainTimer = 4;
    Turn::backToPlayerAttack = true;
    frames(1);
    EXPECT_EQ(Turn::playState, PlayState::kPlayerAttack);
    EXPECT_FALSE(Turn::backToPlayerAttack);
    EXPECT_TRUE(shown("TimerTextCase"));
    EXPECT_FALSE(shown("TimeUpCase"));
    EXPECT_TRUE(shown("Playing3Button"));
    EXPECT_TRUE(Turn::waitForAttack);   // a new pattern awaits a press
    EXPECT_GT(turn->timeLeft(), 3.8f);
}

TEST_F(PlayerTurnScript, ReplacementEnemyIsTakenOverOnceItArrives) {
    world->find("Enemy1CharContainerFighter")->destroy();
    frames(2);
    EXPECT_TRUE(Turn::Purge);   // the old one is gone and no new one is there yet
    frames(3);
    EXPECT_TRUE(Turn::Purge);
    PlayerStat::comDamageEnemy = 50;   // the values of the enemy before
    fc::GameObject& next = addFighter(*world->find("Enemy1CharContainer"));
    world->begin();   // brings the new character to life as an instantiation would
    frames(1);
    EXPECT_FALSE(Turn::Purge);
    EXPECT_EQ(Turn::enemyAnim.get().get(), next.getComponent<fc::Animator>());
    EXPECT_EQ(Turn::enemyAnim->currentState(), "newEnter");
    // The newcomer is asked to publish its own values; the top bar takes the name it publishes
    // then (HealthBarScript.TheSecondEnemysNameIsInTheTopBarOnceItStands), not the one before.
    EXPECT_EQ(PlayerStat::comDamageEnemy, 0);
    EXPECT_FALSE(HealthBarScript::resetEnemyBar);
}

TEST_F(PlayerTurnScript, CuePatternTable) {
    struct Row {
        int drawn;
        const char* cues;
        const char* combos;
    };
    const Row rows[] = {
        {1, "PKE", ""},  {5, "PKE", ""},  {6, "PK", "K"},   {15, "KE", "K"},  {20, "PE", "E"},  {25, "KE", "E"},
        {30, "PK", "P"}, {35, "PE", "P"}, {36, "PE", "PE"}, {37, "KE", "KE"}, {38, "PK", "PK"}, {39, "K", ""},
        {40, "P", ""},   {41, "E", ""},   {43, "PK", ""},   {45, "KE", ""},   {47, "PE", ""},   {49, "P", "P"},
        {51, "K", "K"},  {56, "E", "E"},  {61, "PE", ""},   {66, "KE", ""},   {68, "PK", ""},   {71, "K", ""},
        {73, "P", ""},   {75, "E", ""},   {77, "E", "E"},   {79, "P", "P"},   {81, "PE", ""},   {83, "KE", ""},
        {85, "PK", ""},  {87, "K", "K"},  {89, "P", "P"},   {91, "E", "E"},   {94, "E", ""},    {97, "P", ""},
        {98, "K", ""},   {99, "K", ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.drawn);
        const auto p = Turn::cuePattern(r.drawn);
        const std::string cues = r.cues, combos = r.combos;
        EXPECT_EQ(p.cue[0], cues.find('P') != std::string::npos);
        EXPECT_EQ(p.cue[1], cues.find('K') != std::string::npos);
        EXPECT_EQ(p.cue[2], cues.find('E') != std::string::npos);
        EXPECT_EQ(p.combo[0], combos.find('P') != std::string::npos);
        EXPECT_EQ(p.combo[1], combos.find('K') != std::string::npos);
        EXPECT_EQ(p.combo[2], combos.find('E') != std::string::npos);
        EXPECT_TRUE(p.awaitsPress);
    }
    const auto none = Turn::cuePattern(0);
    EXPECT_FALSE(none.awaitsPress);
    EXPECT_FALSE(none.cue[0] || none.cue[1] || none.cue[2]);
}

TEST_F(PlayerTurnScript, BadAttacksRaiseTheDifficultyUpTo98) {
    EXPECT_EQ(turn->difficulty(), 60);
    for (int i = 0; i < 30; ++i) turn->BadAttack();
    EXPECT_EQ(turn->difficulty(), 98);
}

}   // namespace turntest
