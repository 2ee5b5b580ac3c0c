// Starting the same battle again from the end screens, through the authored scene.
#include <gtest/gtest.h>

#include "SceneTest.h"
#include "battle/HealthBarScript.h"
#include "battle/PlayerTurnScript.h"
#include "content/BattleStart.h"

namespace {
class BattleStart : public SceneTest {};
}  // namespace

// After a loss the play-again button starts the same battle again through the scene's own flow:
// the old fighters leave, the new ones come in, the intro runs and the battle starts.
TEST_F(BattleStart, PlayAgainStartsTheSameBattleAgain) {
    content::requestBattle({1, 2, 3});
    ASSERT_TRUE(runUntil([] { return PlayerTurnScript::Gamestarted && PlayerTurnScript::waitForAttack; }, 600));
    fc::Ref<fc::GameObject> oldEnemy(object("Enemy1CharContainer").children().at(0));
    HealthBarScript::YouLosing = true;
    ASSERT_TRUE(runUntil([&] { return object("playAgainButton").activeInHierarchy(); }, 120));
    frames(1);
    tapAndStep("playAgainButton");
    ASSERT_TRUE(runUntil([] { return PlayerTurnScript::Gamestarted && PlayerTurnScript::waitForAttack && PlayerTurnScript::playState == 1; }, 900));
    EXPECT_FALSE(HealthBarScript::gameEnds);
    EXPECT_FALSE(object("playAgainButton").activeInHierarchy());
    EXPECT_EQ(object("MainCharContainer").children().size(), 1u);
    EXPECT_EQ(object("Enemy1CharContainer").children().size(), 1u);
    EXPECT_FALSE(oldEnemy) << "the beaten battle's enemy has left";
    EXPECT_GT(HealthBarScript::eCurrentHealth, 0);
    expectNoContentFaults();
}
