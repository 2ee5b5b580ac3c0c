// The container's role carrier counts the characters standing in it.
#include <gtest/gtest.h>

#include "FighterStage.h"

TEST(CharStatusScript, CountsDirectChildrenEveryFrame) {
    fightertest::Stage s;
    auto& container = s.world->createObject("enemy2Char");
    auto& status = container.addComponent<CharStatusScript>();
    auto& first = s.world->createObject("first", &container);
    s.world->createObject("weapon", &first);   // a grandchild does not count
    s.begin();
    s.frames(1);
    EXPECT_EQ(status.childNumber, 1);
    s.world->createObject("second", &container);
    s.frames(1);
    EXPECT_EQ(status.childNumber, 2);
    first.destroy();
    s.frames(2);
    EXPECT_EQ(status.childNumber, 1);
}
