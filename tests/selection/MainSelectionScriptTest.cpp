// The main-hero screen through the authored scene: the draw, the direct choice and the reset.
#include <gtest/gtest.h>

#include "SelectionScreens.h"
#include "app/PauseScript.h"
#include "content/CharacterStats.h"
#include "selection/CharSpaceScript.h"
#include "selection/MainDummySpawner.h"
#include "selection/SelectionCamScript.h"
#include "viewer/ViewerStageSpawner.h"

namespace selection_test {

namespace {
class MainSelectionScript : public SelectionScreens {};
std::string card(int pick) { return "card:" + std::string(content::characterStats(pick).displayName); }
}   // namespace

TEST_F(MainSelectionScript, DrawnValuesMapToBaseHeroes) {
    const int expected[19] = {0, 1, 2, 3, 4, 5, 6, 7, 1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5};
    for (int v = 0; v <= 18; ++v) EXPECT_EQ(::MainSelectionScript::heroOfDrawnValue(v), expected[v]) << "value " << v;
    EXPECT_EQ(::MainSelectionScript::heroOfDrawnValue(19), 0);
}

// After the stop the flips come ever slower and settle about 2 s later; the settled card is the
// hero that becomes the main hero, and its dummy is asked for.
TEST_F(MainSelectionScript, StoppedDrawSlowsForAboutTwoSecondsAndSettlesOnTheCardItShows) {
    openHeroScreen();
    frames(10);
    const std::string fast = picture("MainCardWindow");
    frames(3);
    const int touches = SelectionCamScript::numberOfTouches;
    tapAndStep("MainStopButton");
    EXPECT_FALSE(shown("MainStopButton"));
    EXPECT_EQ(SelectionCamScript::numberOfTouches, touches + 1) << "the stop counts one touch";
    int frame = 0, flips = 0;
    std::string last = picture("MainCardWindow");
    while (!hero().isSettled() && frame < 150) {
        frames(1);
        ++frame;
        if (picture("MainCardWindow") != last) ++flips, last = picture("MainCardWindow");
    }
    const float seconds = frame / 30.0f;
    EXPECT_GT(seconds, 1.6f) << "the draw slows for about 2 s";
    EXPECT_LT(seconds, 2.4f);
    EXPECT_GE(flips, 5) << "it visibly flips while slowing";
    ASSERT_TRUE(
        runUntil([] { return ::MainDummySpawner::spawningMainChar || SelectionCamScript::mainCharSpawned; }, 10));
    const int pick = CharSpaceScript::charPickNumber;
    EXPECT_GE(pick, 1);
    EXPECT_LE(pick, 7);
    EXPECT_EQ(picture("MainCardWindow"), card(pick)) << "the card shown is the hero taken";
    EXPECT_EQ(hero().shownHero(), pick);
    frames(40);
    EXPECT_FALSE(shown("MainCardWindow")) << "the window closes a second after the settling flip";
    (void)fast;
}

TEST_F(MainSelectionScript, StopPressedTwiceCountsTwoTouchesAndSlowsOnce) {
    openHeroScreen();
    const int touches = SelectionCamScript::numberOfTouches;
    hero().StopingButton();
    frames(20);
    hero().StopingButton();
    EXPECT_EQ(SelectionCamScript::numberOfTouches, touches + 2);
    ASSERT_TRUE(runUntil([&] { return hero().isSettled(); }, 90)) << "the second press did not restart the slowing";
}

TEST_F(MainSelectionScript, HeroPanelChoosesHeroesOneToFiveDirectly) {
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE("hero " + std::to_string(k));
        openHeroScreen();
        tapAndStep("HeroPanelButton");
        ASSERT_TRUE(shown("HeroSelectionPanel"));
        EXPECT_FALSE(shown("ViewerButton")) << "the collection button hides while the panel shows";
        tapAndStep("HeroChoice" + std::to_string(k));
        EXPECT_FALSE(shown("HeroSelectionPanel"));
        EXPECT_FALSE(shown("MainStopButton"));
        EXPECT_EQ(CharSpaceScript::charPickNumber, k);
        EXPECT_TRUE(hero().isSettled());
        EXPECT_EQ(picture("MainCardWindow"), card(k));
        frames(60);
        EXPECT_FALSE(shown("MainCardWindow")) << "the window closes a second later";
        // back to the menu for the next row, as a person leaving for the menu would
        object("AppFrame").getComponent<PauseScript>()->exitToMenu();
        frames(2);
    }
    expectNoContentFaults();
}

// The greeting voice comes 0.6 s after the screen opens, with the gallery's default stage.
TEST_F(MainSelectionScript, GreetingComesSixTenthsOfASecondAfterOpening) {
    ASSERT_TRUE(runUntil([&] { return shown("MainStopButton"); }, 200));
    // the greeting puts the gallery's default stage up; the voice goes with it
    ASSERT_EQ(ViewerStageSpawner::StagePrefabX.get(), nullptr);
    bool greeted = false;
    for (int f = 0; f < 30 && !greeted; ++f) {
        frames(1);
        greeted = ViewerStageSpawner::StagePrefabX.get() != nullptr;
        if (f < 16) {
            EXPECT_FALSE(greeted) << "frame " << f;
        }
    }
    EXPECT_TRUE(greeted);
}

// Leaving for the menu starts a new pick: the draw flips fast again and the stage is cleared.
TEST_F(MainSelectionScript, MenuReturnResetsThePick) {
    openHeroScreen();
    tapAndStep("MainStopButton");
    ASSERT_TRUE(runUntil([&] { return hero().isSettled(); }, 120));
    frames(60);
    hero().GoToPartnerSelect();
    frames(1);
    ASSERT_FALSE(shown("MainMenu"));
    object("AppFrame").getComponent<PauseScript>()->exitToMenu();
    frames(1);
    EXPECT_TRUE(shown("MainMenu"));
    EXPECT_TRUE(shown("MainStopButton"));
    EXPECT_TRUE(shown("MainCardWindow"));
    EXPECT_FALSE(shown("PartnerSelection"));
    EXPECT_FALSE(hero().isSettled());
    EXPECT_FALSE(::MainSelectionScript::resetMenu) << "the request was taken";
    const std::string before = picture("MainCardWindow");
    bool flipped = false;
    for (int f = 0; f < 10 && !flipped; ++f, frames(1)) flipped = picture("MainCardWindow") != before;
    EXPECT_TRUE(flipped) << "the cards flip fast again";
}

// Once a hero is picked, by the stop or by a direct choice, the panel of direct choices is not
// offered, and a choice that reaches it anyway changes nothing: the stand holds one hero, the one
// picked, and its stat box names it.
TEST_F(MainSelectionScript, PickedHeroIsTheOnlyOneOnTheStandWhateverIsPressedAfter) {
    struct Row {
        const char* name;
        bool stop;   // the draw is stopped, or hero 4 is chosen directly
    };
    for (const Row& row : {Row{"after the stop", true}, Row{"after a direct choice", false}}) {
        SCOPED_TRACE(row.name);
        openHeroScreen();
        if (row.stop) {
            tapAndStep("MainStopButton");
        } else {
            tapAndStep("HeroPanelButton");
            tapAndStep("HeroChoice4");
        }
        EXPECT_FALSE(shown("HeroPanelButton")) << "the direct choice goes with the pick";
        ASSERT_TRUE(runUntil([&] { return SelectionCamScript::mainCharPlaced.get(); }, 200));
        frames(3);
        const int pick = CharSpaceScript::charPickNumber;
        const std::string name = content::characterStats(pick).displayName;
        ASSERT_EQ(standing("MainDummySpot"), std::vector<std::string>{name});
        const int other = pick == 2 ? 3 : 2;
        tapAndStep("HeroPanelButton");   // where it stood
        hero().OpenSelectionPanel();     // as a press that reached it
        frames(1);
        tapAndStep("HeroChoice" + std::to_string(other));
        frames(90);
        EXPECT_EQ(CharSpaceScript::charPickNumber, pick);
        EXPECT_EQ(standing("MainDummySpot"), std::vector<std::string>{name});
        EXPECT_TRUE(shown("StatBox1"));
        EXPECT_EQ(boxName("StatBox1"), name);
        // a new pick offers the panel again
        object("AppFrame").getComponent<PauseScript>()->exitToMenu();
        frames(2);
        EXPECT_TRUE(shown("HeroPanelButton"));
    }
    expectNoContentFaults();
}

}   // namespace selection_test
