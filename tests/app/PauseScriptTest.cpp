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

}   // namespace pausetest
