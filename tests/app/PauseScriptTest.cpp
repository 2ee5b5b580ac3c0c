// Pause, back key, quit and the return to the menu, pressed through the authored menus.
#include <gtest/gtest.h>

#include "SceneTest.h"
#include "app/PauseScript.h"
#include "battle/HealthBarScript.h"
#include "battle/PlayerTurnScript.h"
#include "content/BattleStart.h"
#include "platform/AppControl.h"
#include "selection/CharSpaceScript.h"
#include "selection/SelectionCamScript.h"

namespace pausetest {

class PauseScript : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        ::PlayerTurnScript::playState = PlayState::kNoBattle;   // no battle runs, as when the selection hub is open
        ASSERT_TRUE(runUntil([&] { return object("MainCanvas").activeSelf(); }, 200));
        frames(1);
        closeLaunchNotice();
    }
    void backKey() {
        world->input().queueBackKey();
        frames(1);
    }
    bool paused() { return object("PauseMenu").activeSelf() && world->timeScale() == 0; }
};

TEST_F(PauseScript, PauseButtonPausesAndResumeButtonResumes) {
    tapAndStep("PauseButton");
    EXPECT_TRUE(paused());
    tapAndStep("ResumeButton");
    EXPECT_FALSE(object("PauseMenu").activeSelf());
    EXPECT_EQ(world->timeScale(), 1);
    expectNoContentFaults();
}

// One back press never ends the app: the first pauses, a second one in the pause menu quits.
TEST_F(PauseScript, BackKeyPausesAndABackPressInThePauseMenuQuits) {
    struct Row {
        const char* name;
        bool battle;
    } rows[] = {{"a running battle", true}, {"the selection screens", false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        world->app().resetQuit();
        ::PlayerTurnScript::Gamestarted = row.battle;
        ::PlayerTurnScript::playState = row.battle ? 1 : 0;
        backKey();
        EXPECT_TRUE(paused());
        EXPECT_FALSE(world->app().quitRequested());
        frames(5);
        EXPECT_FALSE(world->app().quitRequested());
        backKey();
        EXPECT_TRUE(world->app().quitRequested());
        tapAndStep("ResumeButton");   // (the runner would have ended here)
        EXPECT_FALSE(paused());
    }
    // Paused by the pause button, the back key quits as well.
    world->app().resetQuit();
    tapAndStep("PauseButton");
    backKey();
    EXPECT_TRUE(world->app().quitRequested());
}

// While the title still plays the menus are not up yet: a back press then pauses nothing, so the
// title is not frozen behind a pause menu nobody can see.
TEST_F(PauseScript, BackKeyBeforeTheScreensAreUpPausesNothing) {
    object("MainCanvas").setActive(false);
    backKey();
    EXPECT_FALSE(object("PauseMenu").activeSelf());
    EXPECT_EQ(world->timeScale(), 1);
    object("MainCanvas").setActive(true);
    backKey();
    EXPECT_TRUE(paused());
    expectNoContentFaults();
}

TEST_F(PauseScript, OpenViewerIsClosedInsteadOfPausing) {
    // The selection hub takes the request in the same frame and closes the gallery.
    object("ViewerCam").setActive(true);
    backKey();
    EXPECT_FALSE(SelectionCamScript::DeactivateViewer);
    EXPECT_FALSE(object("ViewerCam").activeSelf());
    EXPECT_FALSE(object("PauseMenu").activeSelf());
    object("ViewerCam").setActive(true);
    tapAndStep("PauseButton");
    EXPECT_FALSE(object("ViewerCam").activeSelf());
    EXPECT_FALSE(object("PauseMenu").activeSelf());
    EXPECT_EQ(world->timeScale(), 1);
}

TEST_F(PauseScript, MenuButtonWhilePausedResumesAndRaisesTheReturnRequests) {
    struct Row {
        int spinsBefore, spinsAfter;
    } rows[] = {{5, 4}, {2, 1}, {1, 1}, {0, 0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.spinsBefore);
        CharSpaceScript::restartSpin = r.spinsBefore;
        CharSpaceScript::bonusHealth = 30;
        ::PlayerTurnScript::Gamestarted = true;   // a battle is running, its special move under way
        ::PlayerTurnScript::playState = PlayState::kPlayerSpecial;
        closeAdvert();   // the last row's return to the menu showed one
        tapAndStep("PauseButton");
        ASSERT_TRUE(paused());
        tapAndStep("MenuButton");
        EXPECT_EQ(CharSpaceScript::restartSpin, r.spinsAfter);
        EXPECT_EQ(CharSpaceScript::bonusHealth, 0);
        EXPECT_EQ(world->timeScale(), 1);
        EXPECT_FALSE(object("PauseMenu").activeSelf());
        EXPECT_TRUE(object("MainMenu").activeSelf());
        EXPECT_EQ(::PlayerTurnScript::playState, PlayState::kNoBattle);
        EXPECT_FALSE(object("Playing3Button").activeSelf());   // the battle screen acted on its request
    }
}

// The pause menu stands over every screen of a battle: paused during the mashing, the shields or
// the intro, whose full-screen tap targets draw over the battle screen, Resume still takes the tap.
TEST_F(PauseScript, ResumeTakesTheTapOverEveryBattleScreen) {
    for (const char* screen : {"MashTapTarget", "PartnerMashTapTarget", "ShieldCanvas", "IntroCanvas"}) {
        SCOPED_TRACE(screen);
        fc::GameObject& over = object(screen);
        for (fc::GameObject* o = &over; o; o = o->parent()) o->setActive(true);
        frames(1);
        tapAndStep("PauseButton");
        if (!paused()) backKey();   // the screen over the button takes its taps
        ASSERT_TRUE(paused());
        tapAndStep("ResumeButton");
        EXPECT_FALSE(paused());
        over.setActive(false);
        frames(1);
    }
}

// The pause menu's panel stands in front of the battle: a tap on it beside its own buttons, over
// the punch button or the shield's full-screen tap target beneath, presses neither.
TEST_F(PauseScript, ATapOnTheOpenMenusPanelReachesNothingBeneathIt) {
    content::requestBattle(*world, {1, 2, 3});
    ASSERT_TRUE(runUntil([] { return ::PlayerTurnScript::Gamestarted && ::PlayerTurnScript::waitForAttack; }, 600));
    frames(1);
    auto* red = object("RedButton").getComponent<fc::Button>();
    auto* panel = object("PauseMenu").getComponent<fc::Widget>();
    ASSERT_TRUE(red && panel);
    int presses = 0;
    red->onClick.push_back([&presses] { ++presses; });
    const fc::Vec2 onPanelOverRed{red->screenCentre().x - red->screenSize().x * 0.4f, red->screenCentre().y};
    ASSERT_TRUE(panel->containsPoint(onPanelOverRed));
    ASSERT_TRUE(red->containsPoint(onPanelOverRed));

    tapAndStep("PauseButton");
    ASSERT_TRUE(paused());
    world->input().queueTap(onPanelOverRed);
    frames(1);
    EXPECT_EQ(presses, 0) << "the punch button under the pause menu took the tap";
    EXPECT_TRUE(paused());

    fc::GameObject& shield = object("screenTouchPanel");
    auto* touch = shield.getComponent<fc::TapTarget>();
    ASSERT_TRUE(touch);
    int touches = 0;
    touch->onPress.push_back([&touches] { ++touches; });
    for (fc::GameObject* o = &shield; o; o = o->parent()) o->setActive(true);
    frames(1);
    world->input().queueTap(panel->screenCentre() - fc::Vec2(0, panel->screenSize().y * 0.45f));
    frames(1);
    EXPECT_EQ(touches, 0) << "the shield's tap target under the pause menu took the tap";
    shield.setActive(false);

    tapAndStep("ResumeButton");
    ASSERT_FALSE(paused());
    world->input().queueTap(onPanelOverRed);
    frames(1);
    EXPECT_EQ(presses, 1) << "with the menu closed the same point is the punch button's";
    expectNoContentFaults();
}

// Paused, the game takes no tap beside the menu: no attack button, no mashing while the clock
// stands still. The pause button stays live over the screens where the whole screen is one tap
// target (the mashing, the shields): a tap on it pauses and counts for nothing else.
TEST_F(PauseScript, ThePausedGameTakesNoTapAndThePauseButtonStaysLiveOverTheMashing) {
    content::requestBattle(*world, {1, 2, 3});
    ASSERT_TRUE(runUntil([] { return ::PlayerTurnScript::Gamestarted && ::PlayerTurnScript::waitForAttack; }, 600));
    frames(1);
    int kicks = 0;
    object("GreenButton").getComponent<fc::Button>()->onClick.push_back([&kicks] { ++kicks; });
    tapAndStep("PauseButton");
    ASSERT_TRUE(paused());
    tapAndStep("GreenButton");   // beside the menu's panel
    EXPECT_EQ(kicks, 0) << "the kick button took a tap in the paused game";
    tapAndStep("PauseButton");
    EXPECT_FALSE(paused()) << "the pause button resumes too";

    // the special alone: its mashing screen takes the whole screen below the pause button
    tapAndStep("RedButton");
    ::HealthBarScript::playerGauge = ::HealthBarScript::kGaugeMax;
    ::HealthBarScript::fillerPartner = 0;   // no partner offer on the way
    ASSERT_TRUE(
        runUntil([&] { return object("MashTapTarget").activeInHierarchy() && ::HealthBarScript::goMash; }, 900));
    int mashes = 0;
    object("MashTapTarget").getComponent<fc::TapTarget>()->onPress.push_back([&mashes] { ++mashes; });
    tapAndStep("PauseButton");
    EXPECT_TRUE(paused());
    EXPECT_EQ(mashes, 0) << "the tap on the pause button counted as a mashing tap";
    const float left = ::HealthBarScript::mashingTime;
    // beside the menu: right, bottom left, and between two of its buttons
    for (const fc::Vec2 beside : {fc::Vec2(1200, 400), fc::Vec2(80, 150), fc::Vec2(640, 446)}) {
        world->input().queueTap(beside);
        frames(1);
    }
    EXPECT_EQ(mashes, 0) << "mashing went on in the paused game";
    EXPECT_FLOAT_EQ(::HealthBarScript::mashingTime, left) << "the mashing clock stands still";
    tapAndStep("ResumeButton");
    world->input().queueTap({640, 300});
    frames(1);
    EXPECT_EQ(mashes, 1) << "resumed, the mashing goes on";

    // the shield's tap target leaves the pause button its taps as well
    fc::GameObject& shield = object("screenTouchPanel");
    int touches = 0;
    shield.getComponent<fc::TapTarget>()->onPress.push_back([&touches] { ++touches; });
    for (fc::GameObject* o = &shield; o; o = o->parent()) o->setActive(true);
    frames(1);
    tapAndStep("PauseButton");
    EXPECT_TRUE(paused());
    EXPECT_EQ(touches, 0) << "the tap on the pause button counted as a shield tap";
    expectNoContentFaults();
}

}   // namespace pausetest
