// The single-card draw through the authored scene.
#include <gtest/gtest.h>

#include "CardDrawScene.h"
#include "app/SaveManager.h"
#include "platform/Log.h"
#include "selection/MainDummySpawner.h"
#include "selection/PartnerDummySpawner.h"

namespace collection_test {

// The whole way through: the draw opens 3 s after the win, a card tapped while it still flips
// does nothing, the settled card is taken, the bonuses of the old hero go, and the next battle
// starts with the card's hero.
TEST_F(CollectionCard1, OpensThreeSecondsAfterAWinAndItsSettledCardLeadsTheNextBattle) {
    content::requestBattle(*world, {1, 2, 3});
    ASSERT_TRUE(runUntil(battleRunning, 20 * kSecond));
    HealthBarScript::Youwinning = true;
    PlayerTurnScript::deActivatePlayingButton = true;   // as the finishing special leaves them
    frames(2);
    ASSERT_TRUE(shown("YouWin"));
    frames(3 * kSecond - 6);
    EXPECT_FALSE(shown("BonusPick1")) << "not before 3 s";
    ASSERT_TRUE(runUntil([&] { return shown("BonusPick1"); }, 10));
    EXPECT_FALSE(shown("BonusPick2"));
    EXPECT_TRUE(shown("SingleStopButton"));
    EXPECT_FALSE(shown("SingleContinue"));

    CharSpaceScript::mergeBonusAttack = 6;
    CharSpaceScript::bonusHealth = 100;
    frames(1);
    tapAndStep("SingleCardWindow");
    frames(2);
    EXPECT_TRUE(shown("BonusPick1")) << "a flipping card cannot be taken";
    EXPECT_EQ(CharSpaceScript::charPickNumber, 1);

    ASSERT_NO_FATAL_FAILURE(stopAndSettle("Single"));
    EXPECT_FALSE(shown("SingleStopButton"));
    const int value = single().firstCard();
    const int pick = ::CollectionCard1::mainHeroPickOfCard(value);
    EXPECT_EQ(object("SingleCardWindow").getComponent<fc::Image>()->picture, single().cardPicture(value));
    tapAndStep("SingleCardWindow");
    EXPECT_EQ(CharSpaceScript::charPickNumber, pick);
    EXPECT_FALSE(CharSpaceScript::continuedGame);
    frames(3);
    EXPECT_FALSE(shown("BonusPick1")) << "the draw closes";
    EXPECT_FALSE(shown("YouWinText"));
    EXPECT_EQ(CharSpaceScript::mergeBonusAttack, 0);
    EXPECT_EQ(CharSpaceScript::bonusHealth, 0);
    EXPECT_TRUE(runUntil([&] { return object("MainDummySpot").children().size() > 0; }, 2 * kSecond))
        << "the selection stage spawns the new hero";

    ASSERT_NO_FATAL_FAILURE(nextBattle());
    EXPECT_EQ(heroOnStage(), templateOf(pick));
    EXPECT_EQ(object("Enemy1CharContainer").children().size(), 1u);
    expectNoContentFaults();
}

TEST_F(CollectionCard1, SamePairKeepsTheBonusesAndTheNextBattleHasTheSameHero) {
    ASSERT_NO_FATAL_FAILURE(winABattle({4, 5, 6}));
    CharSpaceScript::bonusSpecial = 40;
    ASSERT_NO_FATAL_FAILURE(stopAndSettle("Single"));
    tapAndStep("SingleSamePairButton");
    EXPECT_TRUE(CharSpaceScript::continuedGame);
    EXPECT_EQ(PlayerTurnScript::playState, PlayState::kNoBattle);
    // the hero's dummy is asked for 0.1 s later, the partner's 0.1 s after that (each spawner takes
    // its request in its next frame)
    int mainAsked = -1, partnerAsked = -1;
    for (int f = 0; f < 10; ++f) {
        if (MainDummySpawner::spawningMainChar && mainAsked < 0) mainAsked = f;
        if (PartnerDummySpawner::spawningPartnerChar && partnerAsked < 0) partnerAsked = f;
        frames(1);
    }
    EXPECT_GE(mainAsked, 2);
    EXPECT_LE(mainAsked, 4);
    EXPECT_GE(partnerAsked, mainAsked + 2);
    EXPECT_FALSE(shown("BonusPick1"));
    EXPECT_EQ(CharSpaceScript::bonusSpecial, 40);
    ASSERT_NO_FATAL_FAILURE(nextBattle());
    EXPECT_EQ(heroOnStage(), templateOf(4));
    expectNoContentFaults();
}

// The stopped card slows down, settles, and stays on one hero; FLIP AGAIN starts it over, and a
// second stop press counts for nothing.
TEST_F(CollectionCard1, StoppedCardSlowsDownAndSettlesAndFlipAgainStartsItOver) {
    ASSERT_NO_FATAL_FAILURE(winABattle());
    tapAndStep("SingleStopButton");
    EXPECT_TRUE(single().isStopped());
    EXPECT_FALSE(single().hasSettled());
    single().StopingButton();   // a second press changes nothing
    ASSERT_TRUE(runUntil([&] { return single().hasSettled(); }, 3 * kSecond));
    EXPECT_FALSE(shown("SingleContinue")) << "the buttons come 0.1 s after the last flip";
    frames(4);
    EXPECT_TRUE(shown("SingleContinue"));
    const std::string settled = object("SingleCardWindow").getComponent<fc::Image>()->picture;
    frames(kSecond);
    EXPECT_EQ(object("SingleCardWindow").getComponent<fc::Image>()->picture, settled);

    tapAndStep("SingleFlipAgainButton");
    EXPECT_FALSE(single().isStopped());
    EXPECT_TRUE(shown("SingleStopButton"));
    ASSERT_NO_FATAL_FAILURE(stopAndSettle("Single"));
    expectNoContentFaults();
}

// FireJack's card opens its gallery entry and saves it; a fused hero of another card does not
// open its own. Cards are flipped until each has come up.
TEST_F(CollectionCard1, FireJacksCardUnlocksItsGalleryEntryAndOtherFusedCardsDoNot) {
    ASSERT_NO_FATAL_FAILURE(winABattle());
    for (int wanted : {9, 8}) {
        SCOPED_TRACE(wanted);
        ASSERT_NO_FATAL_FAILURE(stopAndSettle("Single"));
        for (int tries = 0; single().firstCard() != wanted && tries < 200; ++tries) {
            tapAndStep("SingleFlipAgainButton");
            ASSERT_NO_FATAL_FAILURE(stopAndSettle("Single"));
        }
        ASSERT_EQ(single().firstCard(), wanted);
        tapAndStep("SingleCardWindow");
        frames(kSecond);
        EXPECT_EQ(CharSpaceScript::charPickNumber, ::CollectionCard1::mainHeroPickOfCard(wanted));
        EXPECT_EQ(SaveManager::Instance->IsCharOwned(1), wanted == 8);
        EXPECT_FALSE(SaveManager::Instance->IsCharOwned(3)) << "DogBotPlus opens only by fusion";
        if (wanted == 9) {
            ASSERT_NO_FATAL_FAILURE(nextBattle());
            HealthBarScript::Youwinning = true;
            PlayerTurnScript::deActivatePlayingButton = true;   // as the finishing special leaves them
            ASSERT_TRUE(runUntil([&] { return shown("BonusPick1"); }, 4 * kSecond));
        }
    }
    EXPECT_TRUE(world->log().hasLine("SavingCommited10"));
    expectNoContentFaults();
}

// A rewarded video watched from the draw: exactly five re-spins, and the two-card draw takes
// the single card's place at once.
TEST_F(CollectionCard1, WatchedVideoAddsFiveReSpinsAndGivesWayToTheTwoCardDraw) {
    ASSERT_NO_FATAL_FAILURE(winABattle());
    ASSERT_TRUE(runUntil([&] { return shown("DrawVideoButton"); }, 10 * kSecond)) << "a video is ready";
    EXPECT_FALSE(shown("SingleNoAds"));
    const int spins = CharSpaceScript::restartSpin;
    tapAndStep("DrawVideoButton");
    ASSERT_TRUE(runUntil([] { return CharSpaceScript::commercialWatched > 0; }, 8 * kSecond));
    EXPECT_EQ(CharSpaceScript::restartSpin, spins + 5);
    frames(1);
    EXPECT_FALSE(shown("BonusPick1"));
    EXPECT_TRUE(shown("BonusPick2"));
    EXPECT_TRUE(shown("DoubleStopButton"));
    expectNoContentFaults();
}

}   // namespace collection_test
