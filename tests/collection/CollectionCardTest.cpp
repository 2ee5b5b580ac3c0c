// The two-card draw through the authored scene.
#include <gtest/gtest.h>

#include "CardDrawScene.h"

namespace collection_test {

class CollectionCard : public CardDrawScene {};

// Once a video has been watched the win opens two cards; settled, they never show the same
// hero, and the second one can be taken.
TEST_F(CollectionCard, SettledCardsAlwaysDifferAndTheSecondCanBeTaken) {
    CharSpaceScript::commercialWatched = 1;
    ASSERT_NO_FATAL_FAILURE(winABattle());
    ASSERT_TRUE(shown("BonusPick2"));
    EXPECT_FALSE(shown("BonusPick1"));
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        if (round > 0) tapAndStep("DoubleFlipAgainButton");
        ASSERT_NO_FATAL_FAILURE(stopAndSettle("Double"));
        for (int f = 0; f < 10; ++f) {
            EXPECT_NE(two().firstCard(), two().secondCard());
            frames(1);
        }
        EXPECT_NE(object("DoubleCardWindow1").getComponent<fc::Image>()->picture,
                  object("DoubleCardWindow2").getComponent<fc::Image>()->picture);
    }
    const int pick = ::CollectionCard::mainHeroPickOfCard(two().secondCard());
    tapAndStep("DoubleCardWindow2");
    EXPECT_EQ(CharSpaceScript::charPickNumber, pick);
    ASSERT_NO_FATAL_FAILURE(nextBattle());
    EXPECT_EQ(heroOnStage(), templateOf(pick));
    // the run keeps its two cards
    HealthBarScript::Youwinning = true;
    PlayerTurnScript::deActivatePlayingButton = true;   // as the finishing special leaves them
    ASSERT_TRUE(runUntil([&] { return shown("BonusPick2"); }, 4 * kSecond));
    EXPECT_FALSE(shown("BonusPick1"));
    expectNoContentFaults();
}

// Card n shows the hero it makes, on both draws: base heroes 1..7, then the first fused forms
// 10..14.
class CollectionDraw : public CardDrawScene {};

TEST_F(CollectionDraw, EachCardShowsTheHeroItMakes) {
    const int heroes[] = {1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 13, 14};
    for (int value = 1; value <= 12; ++value) {
        SCOPED_TRACE(value);
        EXPECT_EQ(::CollectionDraw::mainHeroPickOfCard(value), heroes[value - 1]);
        const std::string card = "card:" + std::string(content::characterStats(heroes[value - 1]).displayName);
        EXPECT_EQ(single().cardPicture(value), card);
        EXPECT_EQ(two().cardPicture(value), card);
    }
    EXPECT_EQ(::CollectionDraw::mainHeroPickOfCard(0), 0);
    EXPECT_EQ(::CollectionDraw::mainHeroPickOfCard(13), 0);
    EXPECT_TRUE(single().cardPicture(13).empty());
}

}   // namespace collection_test
