#include "selection/SlowerAnim2.h"

#include <gtest/gtest.h>

#include "SlowMotion.h"

namespace slowtest {

// The fixture carries the name of the class under test.
class SlowerAnim2 : public SlowMotion {};

TEST_F(SlowerAnim2, EnemyStandsStillAndHiddenWhileTheTeamMovesAtHalfSpeed) {
    overlay->addComponent<::SlowerAnim2>();
    overlay->setActive(true);
    EXPECT_FLOAT_EQ(speedOf(PlayerTurnScript::enemyAnim), 0);
    EXPECT_FLOAT_EQ(speedOf(PlayerTurnScript::mainAnim), 0.5f);
    EXPECT_FLOAT_EQ(speedOf(PlayerTurnScript::partnerAnim), 0.5f);
    EXPECT_TRUE(PlayerTurnScript::enemy1MeshDisabled);
    overlay->setActive(false);
    for (auto* anim : {&PlayerTurnScript::enemyAnim, &PlayerTurnScript::mainAnim, &PlayerTurnScript::partnerAnim})
        EXPECT_FLOAT_EQ(speedOf(*anim), 1);
    // a fighter that has already left is no fault
    PlayerTurnScript::enemyAnim.get()->gameObject().destroy();
    frames(1);
    overlay->setActive(true);
    overlay->setActive(false);
    expectNoContentFaults();
}

}   // namespace slowtest
