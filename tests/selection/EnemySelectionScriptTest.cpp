// The mission pages through the authored scene: every mission asks for its enemies and its stage
// and records the enemy count and the re-spin bonus; the page buttons walk the pages.
#include <gtest/gtest.h>

#include "SelectionScreens.h"
#include "ads/TheAdsScript.h"
#include "battle/HealthBarScript.h"
#include "battle/PlayerTurnScript.h"
#include "content/CharacterStats.h"
#include "selection/CharSpaceScript.h"
#include "selection/EnemySelectionScript.h"
#include "selection/SelectionCamScript.h"
#include "staging/CameraControl.h"

namespace selection_test {

namespace {
class EnemySelectionScript : public SelectionScreens {
protected:
    ::EnemySelectionScript& page(int n) {
        return *object("MissionPage" + std::to_string(n)).getComponent<::EnemySelectionScript>();
    }
    void openPage(int n) {
        openHeroScreen();
        // The hub asked for the battle's characters to go when it opened; the way to the missions
        // (a hero taken, the partner screen) clears that request, so the enemies stay.
        HealthBarScript::DestroyPrefChar = false;
        for (int k = 1; k <= 3; ++k) object("MissionPage" + std::to_string(k)).setActive(k == n);
        frames(1);
    }
};

struct MissionRow {
    int page, mission;
    const char* enemy1;
    const char* enemy2;   // "" for none
    const char* stage;
    int bonus;
};
}   // namespace

TEST_F(EnemySelectionScript, EveryMissionSpawnsItsEnemiesAndStageWithItsCountAndBonus) {
    const MissionRow rows[] = {
        {1, 1, "Char1", "", "StageArena", 0},
        {1, 2, "Char3", "", "StageRooftop", 1},
        {1, 3, "Char6", "Char7", "StageVolcano", 2},
        {2, 1, "DogBotPlusChar", "", "StageRooftop", 2},
        {2, 2, "Char4", "Char5", "StageArena", 3},
        {2, 3, "GundartPlusChar", "", "StageVolcano", 2},
        {3, 1, "BlackFireJackChar", "", "StageArena", 3},
        {3, 2, "hellManPlusChar", "IronJetPlusChar", "StageRooftop", 4},
        {3, 3, "PrimeDogBotChar", "", "StageVolcano", 5},
    };
    for (const MissionRow& row : rows) {
        SCOPED_TRACE("page " + std::to_string(row.page) + " mission " + std::to_string(row.mission));
        openPage(row.page);
        TheAdsScript::showInterstitialAdNow = false;
        const std::string button = "Mission" + std::to_string(row.page) + "-" + std::to_string(row.mission);
        object(button).getComponent<fc::Button>()->click();
        EXPECT_TRUE(TheAdsScript::showInterstitialAdNow) << "an interstitial is asked for";
        EXPECT_FALSE(PlayerTurnScript::Gamestarted);
        EXPECT_FALSE(shown("MissionPage" + std::to_string(row.page))) << "the page closes";
        frames(2);
        const bool two = *row.enemy2 != 0;
        EXPECT_EQ(CharSpaceScript::EnemyTotalNumber, two ? 2 : 1);
        EXPECT_EQ(CharSpaceScript::StageBonus, row.bonus);
        auto& enemy1 = object("Enemy1CharContainer");
        auto& enemy2 = object("Enemy2CharContainer");
        ASSERT_EQ(enemy1.children().size(), 1u);
        EXPECT_EQ(enemy1.children()[0]->name, row.enemy1);
        ASSERT_EQ(enemy2.children().size(), two ? 1u : 0u) << "a one-enemy mission leaves the second spawner alone";
        if (two) {
            EXPECT_EQ(enemy2.children()[0]->name, row.enemy2);
        }
        ASSERT_EQ(object("StageSpawner").children().size(), 1u);
        EXPECT_EQ(object("StageSpawner").children()[0]->name, row.stage);
        // clear the stage for the next row
        for (auto* box : {&enemy1, &enemy2, &object("StageSpawner")})
            for (auto* c : box->children()) c->destroy();
        frames(1);
    }
}

// The arrows walk the pages; at the first page "back" and at the last page "next" change nothing
// and count no touch.
TEST_F(EnemySelectionScript, PageButtonsWalkThePagesAndDoNothingAtTheEnds) {
    openPage(1);
    SelectionCamScript::numberOfTouches = 1;
    tapAndStep("Mission1Prev");
    EXPECT_TRUE(shown("MissionPage1"));
    EXPECT_EQ(SelectionCamScript::numberOfTouches, 1);
    tapAndStep("Mission1Next");
    EXPECT_FALSE(shown("MissionPage1"));
    EXPECT_TRUE(shown("MissionPage2"));
    tapAndStep("Mission2Next");
    EXPECT_TRUE(shown("MissionPage3"));
    EXPECT_EQ(SelectionCamScript::numberOfTouches, 3);
    tapAndStep("Mission3Next");
    EXPECT_TRUE(shown("MissionPage3")) << "the last page stays";
    EXPECT_EQ(SelectionCamScript::numberOfTouches, 3);
    tapAndStep("Mission3Prev");
    EXPECT_TRUE(shown("MissionPage2"));
    EXPECT_FALSE(shown("MissionPage3"));
    tapAndStep("Mission2Prev");
    EXPECT_TRUE(shown("MissionPage1"));
    expectNoContentFaults();
}

// A page shows only the arrows that lead somewhere: no way back from the first, no way on from the last.
TEST_F(EnemySelectionScript, PageShowsOnlyTheArrowsThatLeadToAnotherPage) {
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE("page " + std::to_string(n));
        openPage(n);
        const std::string p = "Mission" + std::to_string(n);
        EXPECT_EQ(shown(p + "Prev"), n > 1);
        EXPECT_EQ(shown(p + "Next"), n < 3);
    }
    expectNoContentFaults();
}

// A mission choice asks the camera director for the intro, and the intro starts the battle.
TEST_F(EnemySelectionScript, MissionChoiceAsksForTheIntro) {
    openPage(1);
    page(1).EnemySet2();
    EXPECT_TRUE(CameraControl::introCamOn);
    EXPECT_TRUE(CameraControl::camChangeNow);
    EXPECT_FALSE(shown("healthBAR"));
}

}   // namespace selection_test
