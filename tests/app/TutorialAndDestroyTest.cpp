// The first battle's tutorial: its texts in turn, the fight button at the end, and closing it
// (by its buttons or by anything that hides it) for the rest of the run. On its own first, then
// through the authored scene, where the battle intro shows it.
#include <gtest/gtest.h>

#include <memory>

#include "SceneTest.h"
#include "TestWorld.h"
#include "app/Helper.h"
#include "app/SaveManager.h"
#include "app/SaveState.h"
#include "app/TutorialAndDestroy.h"
#include "battle/HealthBarScript.h"
#include "battle/PlayerTurnScript.h"
#include "content/BattleStart.h"
#include "platform/MemoryStore.h"
#include "selection/CharSpaceScript.h"
#include "signals/BattlePhase.h"

namespace tutorial_test {

using Tutor = ::TutorialAndDestroy;
constexpr int kFramesPerSecond = 30;

// The tutorial on its own: its texts and buttons are plain objects under it.
class TutorialAndDestroy : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        root = &world->createObject("Tutorial");
        root->setActive(false);
        tutor = &root->addComponent<Tutor>();
        for (auto [name, field] : {std::pair{"Text1", &Tutor::text1},
                                   {"Text2", &Tutor::text2},
                                   {"Text3", &Tutor::text3},
                                   {"Skip", &Tutor::skipTutorial},
                                   {"Fight", &Tutor::goFight}}) {
            fc::GameObject& o = world->createObject(name, root.get());
            o.setActive(name == std::string("Text2"));   // the scene's start state does not matter
            tutor.get()->*field = &o;
        }
        world->begin();
        frames(1);
    }
    bool on(const char* name) {
        fc::GameObject* o = world->find(name);
        return o && o->activeSelf();
    }
    // Shows the tutorial inside a frame, as the battle intro does.
    void show() { root->setActive(true); }

    fc::Ref<fc::GameObject> root;
    fc::Ref<Tutor> tutor;
};

TEST_F(TutorialAndDestroy, ShowsTheThreeTextsInTurnThenOnlyTheFightButton) {
    struct Row {
        float seconds;   // since the tutorial was shown, well inside each step
        bool text1, text2, text3, skip, fight;
    };
    const Row rows[] = {
        {0.0f, true, false, false, true, false},    {2.3f, true, false, false, true, false},
        {2.7f, false, false, false, true, false},   {3.2f, false, true, false, true, false},
        {6.3f, false, true, false, true, false},    {6.7f, false, false, false, true, false},
        {7.2f, false, false, true, true, false},    {10.8f, false, false, true, true, false},
        {11.2f, false, false, false, false, false}, {11.7f, false, false, false, false, true},
        {30.0f, false, false, false, false, true},
    };
    show();
    int at = 0;
    for (const Row& r : rows) {
        const int target = static_cast<int>(r.seconds * kFramesPerSecond + 0.5f);
        frames(target - at);
        at = target;
        SCOPED_TRACE(testing::Message() << r.seconds << " s after showing");
        EXPECT_EQ(on("Text1"), r.text1);
        EXPECT_EQ(on("Text2"), r.text2);
        EXPECT_EQ(on("Text3"), r.text3);
        EXPECT_EQ(on("Skip"), r.skip);
        EXPECT_EQ(on("Fight"), r.fight);
    }
    EXPECT_TRUE(root) << "it waits for a button however long it takes";
    EXPECT_TRUE(::CharSpaceScript::playFirst);
}

TEST_F(TutorialAndDestroy, FightButtonComesElevenAndAHalfSecondsAfterShowing) {
    show();
    int frame = 0;
    while (!on("Fight") && frame < 20 * kFramesPerSecond) {
        frames(1);
        ++frame;
    }
    EXPECT_NEAR(frame, 11.5 * kFramesPerSecond, 1);
}

TEST_F(TutorialAndDestroy, OnALaterLaunchItRemovesItselfBeforeAnythingOfItShows) {
    ::SaveManager::notFirstGame = true;
    show();
    EXPECT_FALSE(on("Text1"));
    EXPECT_FALSE(on("Skip"));
    EXPECT_EQ(tutor->runningSequenceCount(), 0);
    frames(1);
    EXPECT_FALSE(root) << "destroyed at the end of the frame it was shown in";
}

TEST_F(TutorialAndDestroy, HidingItByAnyMeansClosesItForGood) {
    show();
    frames(kFramesPerSecond);
    root->setActive(false);   // not through its buttons
    EXPECT_TRUE(tutor->tutorEnd);
    EXPECT_FALSE(::CharSpaceScript::playFirst);
    frames(1);
    EXPECT_FALSE(root);
}

TEST_F(TutorialAndDestroy, EndTutorButtonHidesAndRemovesIt) {
    show();
    frames(12 * kFramesPerSecond);
    ASSERT_TRUE(on("Fight"));
    tutor->EndTutorButton();
    EXPECT_FALSE(root->activeSelf());
    EXPECT_FALSE(::CharSpaceScript::playFirst);
    frames(1);
    EXPECT_FALSE(root);
}

// A battle won or lost, or left for the menu, before the fight button was pressed: the tutorial
// goes with it and never stands over the results or the screens after them.
TEST_F(TutorialAndDestroy, ClosesItselfOnceItsBattleIsOver) {
    struct Row {
        const char* name;
        bool ended;   // the health bars declared the end
        int playState;
    } rows[] = {
        {"won or lost", true, PlayState::kPlayerAttack},
        {"left for the menu", false, PlayState::kNoBattle},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        if (&row != rows) {   // a fresh world and tutorial for each row
            TearDown();
            SetUp();
        }
        show();
        frames(kFramesPerSecond);
        ASSERT_TRUE(root->activeSelf()) << "it stays while the battle runs";
        ::HealthBarScript::gameEnds = row.ended;
        ::PlayerTurnScript::playState = row.playState;
        frames(1);
        EXPECT_FALSE(::CharSpaceScript::playFirst);
        frames(1);
        EXPECT_FALSE(root);
    }
}

// Through the authored scene: the battle intro shows the tutorial as the battle starts.
class TutorialScene : public SceneTest {
protected:
    bool tutorialShown() {
        fc::GameObject* o = world->find("PlayingTutorial");
        return o && o->activeInHierarchy();
    }
    bool shown(const char* name) {
        fc::GameObject* o = world->find(name);
        return o && o->activeInHierarchy();
    }
    // Starts a battle and runs until the turn controller has it.
    void startBattle() {
        content::requestBattle(*world, {1, 2, 3});
        ASSERT_TRUE(runUntil(
            [] { return ::PlayerTurnScript::Gamestarted && ::PlayerTurnScript::playState == PlayState::kPlayerAttack; },
            900));
    }
};

TEST_F(TutorialScene, FirstRunShowsItInTheFirstBattleAndItsFightButtonClosesIt) {
    ASSERT_FALSE(::SaveManager::notFirstGame);
    EXPECT_FALSE(tutorialShown()) << "hidden until a battle starts";
    startBattle();
    EXPECT_TRUE(tutorialShown());
    EXPECT_TRUE(shown("TutorialText1"));
    EXPECT_TRUE(shown("SkipTutorialButton"));
    ASSERT_TRUE(runUntil([&] { return shown("TutorialText2"); }, 4 * kFramesPerSecond));
    ASSERT_TRUE(runUntil([&] { return shown("TutorialText3"); }, 5 * kFramesPerSecond));
    ASSERT_TRUE(runUntil([&] { return shown("GoFightButton"); }, 6 * kFramesPerSecond));
    EXPECT_FALSE(shown("SkipTutorialButton"));
    frames(1);
    tapAndStep("GoFightButton");
    EXPECT_FALSE(tutorialShown());
    EXPECT_FALSE(::CharSpaceScript::playFirst);
    frames(1);
    EXPECT_EQ(world->find("PlayingTutorial"), nullptr);
    expectNoContentFaults();
}

TEST_F(TutorialScene, SkipOneSecondInClosesItAndNoLaterBattleOfTheRunShowsIt) {
    startBattle();
    ASSERT_TRUE(tutorialShown());
    frames(kFramesPerSecond);
    tapAndStep("SkipTutorialButton");
    EXPECT_FALSE(::CharSpaceScript::playFirst);
    frames(1);
    EXPECT_EQ(world->find("PlayingTutorial"), nullptr);

    // lose, play again (back to the menu), and the next battle starts without it
    ::HealthBarScript::YouLosing = true;
    ASSERT_TRUE(runUntil([&] { return shown("playAgainButton"); }, 120));
    frames(1);
    tapAndStep("playAgainButton");
    frames(30);
    startBattle();
    frames(2);
    EXPECT_EQ(world->find("PlayingTutorial"), nullptr);
    expectNoContentFaults();
}

// The player may attack while the tips show; the first attack starts the timed turn, and the tips
// go with it.
TEST_F(TutorialScene, FirstAttackWhileItShowsClosesIt) {
    startBattle();
    ASSERT_TRUE(tutorialShown());
    auto* red = world->find("RedButton")->getComponent<fc::Button>();
    ASSERT_TRUE(runUntil([&] { return red->interactable && red->isVisible(); }, 60));
    tapAndStep("RedButton");
    EXPECT_FALSE(::CharSpaceScript::playFirst) << "the first attack went through";
    frames(1);
    EXPECT_EQ(world->find("PlayingTutorial"), nullptr);
    expectNoContentFaults();
}

// A later launch: the store already holds a record when the scene comes up.
class TutorialSceneLaterLaunch : public TutorialScene {
protected:
    fc::Services services() override {
        auto store = std::make_shared<fc::MemoryStore>();
        store->setString(::SaveManager::kSaveKey, ::Helper::Serialize(::SaveState{}));
        return withStore(store);
    }
};

TEST_F(TutorialSceneLaterLaunch, SecondRunNeverShowsIt) {
    ASSERT_TRUE(::SaveManager::notFirstGame);
    content::requestBattle(*world, {1, 2, 3});
    bool seen = false;
    ASSERT_TRUE(runUntil(
        [&] {
            seen = seen || shown("TutorialText1") || shown("SkipTutorialButton");
            return ::PlayerTurnScript::Gamestarted && ::PlayerTurnScript::playState == PlayState::kPlayerAttack;
        },
        900));
    EXPECT_EQ(world->find("PlayingTutorial"), nullptr) << "removed in the frame the intro showed it";
    EXPECT_FALSE(seen);
    frames(30);
    expectNoContentFaults();
}

}   // namespace tutorial_test
