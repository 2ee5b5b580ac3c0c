// The partner screen through the authored scene: the two-card draw, taking a card, re-spins, the
// rewarded video, the redraw after a fusion and the hand-over to the battle.
#include <gtest/gtest.h>

#include "SelectionScreens.h"
#include "ads/TheAdsScript.h"
#include "app/PauseScript.h"
#include "content/CharacterStats.h"
#include "selection/CharSpaceScript.h"
#include "selection/PartnerDummySpawner.h"
#include "selection/SelectionCamScript.h"
#include "staging/SpawnerA.h"
#include "staging/SpawnerB.h"

namespace selection_test {

namespace {
class PartnerSelectionScript : public SelectionScreens {
protected:
    void settle() {
        tapAndStep("PartnerStopButton");
        ASSERT_TRUE(runUntil([&] { return partner().isSettled() && shown("TextOfSpinRemaining"); }, 150));
    }
    bool pressable(std::string_view name) { return object(name).getComponent<fc::Button>()->interactable; }
};
std::string card(int pick) { return "card:" + std::string(content::characterStats(pick).displayName); }
}   // namespace

TEST_F(PartnerSelectionScript, DrawnValuesMapToPartners) {
    const int expected[23] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 1, 1, 2, 3, 4, 5, 6, 3, 2, 4, 5, 6, 9, 9};
    for (int v = 0; v <= 22; ++v)
        EXPECT_EQ(::PartnerSelectionScript::partnerOfDrawnValue(v), expected[v]) << "value " << v;
}

TEST_F(PartnerSelectionScript, SettledCardsCanBeTakenAndTheTakenPartnerIsAskedFor) {
    openPartnerScreen();
    EXPECT_FALSE(pressable("ChoosingA")) << "the cards cannot be taken while they flip";
    EXPECT_FALSE(shown("RestartSpin2"));
    settle();
    EXPECT_TRUE(pressable("ChoosingA"));
    EXPECT_TRUE(pressable("ChoosingB"));
    EXPECT_TRUE(shown("RestartSpin2")) << "3 re-spins are left";
    EXPECT_EQ(object("SpinRemainingCount").getComponent<fc::TextBlock>()->text, "3");
    EXPECT_EQ(picture("PartnerCardWindowA"), card(partner().leftPartner()));
    EXPECT_EQ(picture("PartnerCardWindowB"), card(partner().rightPartner()));
    const int right = partner().rightPartner();
    tapAndStep("ChoosingB");
    EXPECT_EQ(CharSpaceScript::partnerPickNumber, right);
    EXPECT_TRUE(::PartnerDummySpawner::spawningPartnerChar || SelectionCamScript::partnerCharSpawned ||
                !SelectionCamScript::mainCharPlaced)
        << "the partner's dummy is asked for";
    EXPECT_FALSE(shown("PartnerCardWindowA"));
    EXPECT_FALSE(shown("RestartSpin2"));
}

// Every re-spin costs one; at 0 the re-spin button is not offered, and a press that reaches it
// anyway draws nothing.
TEST_F(PartnerSelectionScript, ReSpinsCountDownAndAreRefusedAtZero) {
    CharSpaceScript::restartSpin = 2;
    openPartnerScreen();
    for (int left = 2; left >= 1; --left) {
        SCOPED_TRACE(left);
        settle();
        ASSERT_TRUE(shown("RestartSpin2"));
        EXPECT_TRUE(shown("RestartSpin"));
        tapAndStep("RestartSpin2");
        EXPECT_EQ(CharSpaceScript::restartSpin, left - 1);
        EXPECT_TRUE(shown("PartnerStopButton")) << "a new draw";
        EXPECT_FALSE(partner().isSettled());
    }
    settle();
    EXPECT_FALSE(shown("RestartSpin2")) << "no re-spin left to offer";
    EXPECT_FALSE(shown("RestartSpin"));
    partner().ReSpinButton();
    frames(1);
    EXPECT_EQ(CharSpaceScript::restartSpin, 0) << "never below 0";
    EXPECT_TRUE(partner().isSettled()) << "the settled pair stays";
}

// A watched video grants five re-spins through the ad manager; the screen never waits for it.
// A re-spin sends the partner drawn before away; the partner taken from the new draw stays on the
// stand, and its stat box names it.
TEST_F(PartnerSelectionScript, PartnerTakenAfterAReSpinStandsWithItsStatBox) {
    openHeroScreen();
    tapAndStep("HeroPanelButton");
    tapAndStep("HeroChoice1");
    ASSERT_TRUE(runUntil([&] { return shown("PartnerSelectionButton"); }, 200));
    tapAndStep("PartnerSelectionButton");
    settle();
    tapAndStep("RestartSpin2");
    settle();
    tapAndStep("ChoosingB");
    const std::string name = content::characterStats(CharSpaceScript::partnerPickNumber).displayName;
    ASSERT_TRUE(runUntil([&] { return shown("StatBox2"); }, 150)) << "the partner arrives";
    frames(30);
    EXPECT_EQ(standing("PartnerDummySpot"), std::vector<std::string>{name});
    EXPECT_EQ(boxName("StatBox2"), name);
    expectNoContentFaults();
}

TEST_F(PartnerSelectionScript, VideoButtonAsksTheAdManagerForAVideo) {
    openPartnerScreen();
    ASSERT_TRUE(runUntil([] { return CharSpaceScript::rewardedAdStatus == 1; }, 300)) << "the network fills a video";
    ASSERT_TRUE(runUntil([&] { return shown("PartnerVideoButton"); }, 5)) << "offered while a video is ready";
    const int before = CharSpaceScript::restartSpin;
    object("PartnerVideoButton").getComponent<fc::Button>()->click();
    EXPECT_TRUE(TheAdsScript::showRewardAdNow) << "the request goes to the ad manager";
    settle();   // the draw goes on meanwhile
    ASSERT_TRUE(runUntil([&] { return CharSpaceScript::restartSpin != before; }, 600));
    EXPECT_EQ(CharSpaceScript::restartSpin, before + 5);
}

// After a fusion the hub asks for a new draw; it starts 2.5 s later.
TEST_F(PartnerSelectionScript, FusionRedrawStartsTwoAndAHalfSecondsLater) {
    openPartnerScreen();
    settle();
    tapAndStep("ChoosingA");
    ::PartnerSelectionScript::Resetting = true;
    frames(70);
    EXPECT_FALSE(shown("PartnerStopButton")) << "not yet at 2.3 s";
    frames(10);
    EXPECT_TRUE(shown("PartnerStopButton"));
    EXPECT_TRUE(shown("PartnerCardWindowA"));
    EXPECT_TRUE(shown("PartnerCardWindowB"));
    EXPECT_FALSE(pressable("ChoosingA"));
}

TEST_F(PartnerSelectionScript, ContinuedPairOpensWithoutADraw) {
    openHeroScreen();
    CharSpaceScript::continuedGame = true;
    hero().GoToPartnerSelect();
    frames(10);
    EXPECT_TRUE(shown("PartnerSelection"));
    EXPECT_FALSE(shown("PartnerCardWindowA"));
    EXPECT_FALSE(shown("PartnerCardWindowB"));
    EXPECT_FALSE(shown("PartnerStopButton"));
}

// The mission button hands the pair over: the main hero's spawner one frame, the partner's the
// next, and the screen closes as the first mission page opens.
TEST_F(PartnerSelectionScript, MissionButtonHandsThePairToTheBattleSpawners) {
    openPartnerScreen();
    CharSpaceScript::charPickNumber = 4;
    CharSpaceScript::partnerPickNumber = 8;
    CharSpaceScript::updateChar = true;
    frames(2);
    partner().GoToEnemySelect();
    EXPECT_TRUE(shown("MissionPage1"));
    EXPECT_FALSE(SpawnerA::spawningMainChar) << "the spawners are asked one after the other";
    frames(3);
    EXPECT_FALSE(shown("PartnerSelection"));
    auto& mainBox = object("MainCharContainer");
    auto& partnerBox = object("PartnerCharContainer");
    ASSERT_EQ(mainBox.children().size(), 1u);
    ASSERT_EQ(partnerBox.children().size(), 1u);
    EXPECT_EQ(mainBox.children()[0]->name, content::characterStats(4).templateName);
    EXPECT_EQ(partnerBox.children()[0]->name, content::characterStats(8).templateName);
}

// Handing the pair to a battle takes both screens' titles down; each comes back with its screen:
// the hero's title when the menu greets the player again, the partner's with every new draw.

TEST_F(PartnerSelectionScript, TitlesComeBackWithTheirScreensAfterAHandOver) {
    openPartnerScreen();
    EXPECT_TRUE(shown("PartnerSelectText"));
    frames(2);
    partner().GoToEnemySelect();
    frames(3);
    ASSERT_TRUE(shown("MissionPage1"));
    EXPECT_FALSE(shown("HeroSelectText"));
    EXPECT_FALSE(shown("PartnerSelectText"));
    object("AppFrame").getComponent<PauseScript>()->exitToMenu();
    openHeroScreen();
    EXPECT_TRUE(shown("HeroSelectText")) << "CHOOSE YOUR HERO over the new draw";
    hero().GoToPartnerSelect();
    frames(1);
    EXPECT_TRUE(shown("PartnerSelectText")) << "CHOOSE YOUR PARTNER over the new draw";
}

}   // namespace selection_test
