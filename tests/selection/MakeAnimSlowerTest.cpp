/*
 * Activating the overlay halves the main and enemy animation speeds and leaves the partner's at 1;
 * hiding it again restores both.
 */
#include "selection/MakeAnimSlower.h"

#include <gtest/gtest.h>

#include "SlowMotion.h"

namespace slowtest {

// The fixture carries the name of the class under test.
class MakeAnimSlower : public SlowMotion {};

TEST_F(MakeAnimSlower, HeroAndEnemyMoveAtHalfSpeedWhileItsOverlayIsUp) {
    // Added while the overlay is still inactive, so the slowdown begins with the activation below.
    overlay->addComponent<::MakeAnimSlower>();
    overlay->setActive(true);
    EXPECT_FLOAT_EQ(speedOf(PlayerTurnScript::mainAnim), 0.5f);
    EXPECT_FLOAT_EQ(speedOf(PlayerTurnScript::enemyAnim), 0.5f);
    EXPECT_FLOAT_EQ(speedOf(PlayerTurnScript::partnerAnim), 1);
    overlay->setActive(false);
    EXPECT_FLOAT_EQ(speedOf(PlayerTurnScript::mainAnim), 1);
    EXPECT_FLOAT_EQ(speedOf(PlayerTurnScript::enemyAnim), 1);
}

}   // namespace slowtest
