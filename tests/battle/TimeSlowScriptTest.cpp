// The slow-motion moment: half speed for its wait in game time from each activation, then full
// speed; overlapping moments end at full speed when the first ends.
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "battle/TimeSlowScript.h"

namespace {

class TimeSlowScript : public WorldTest {
protected:
    fc::GameObject& slower(const char* name) {
        fc::GameObject& o = world->createObject(name);
        o.addComponent<::TimeSlowScript>();
        return o;
    }
};

TEST_F(TimeSlowScript, HalvesTheSpeedForPointFourSecondsOfRealTime) {
    slower("slow");
    world->begin();
    EXPECT_FLOAT_EQ(world->timeScale(), 0.5f);
    frames(11);   // 11/30 s real, 0.183 s game
    EXPECT_FLOAT_EQ(world->timeScale(), 0.5f);
    frames(2);   // past 0.4 s real
    EXPECT_FLOAT_EQ(world->timeScale(), 1.0f);
}

TEST_F(TimeSlowScript, EveryActivationGivesANewMoment) {
    fc::GameObject& o = slower("slow");
    world->begin();
    frames(20);
    ASSERT_FLOAT_EQ(world->timeScale(), 1.0f);
    o.setActive(false);
    o.setActive(true);
    EXPECT_FLOAT_EQ(world->timeScale(), 0.5f);
    frames(13);
    EXPECT_FLOAT_EQ(world->timeScale(), 1.0f);
}

TEST_F(TimeSlowScript, OverlappingMomentsEndAtFullSpeedWhenTheFirstEnds) {
    slower("first");
    fc::GameObject& second = slower("second");
    second.setActive(false);
    world->begin();
    frames(6);
    second.setActive(true);
    EXPECT_FLOAT_EQ(world->timeScale(), 0.5f);
    frames(7);   // the first has ended, the second still waits
    EXPECT_FLOAT_EQ(world->timeScale(), 1.0f);
    frames(10);   // the second's end leaves it at full speed
    EXPECT_FLOAT_EQ(world->timeScale(), 1.0f);
}

TEST_F(TimeSlowScript, HiddenInTheMiddleOfItsMomentTheGameRunsAtFullSpeedAgain) {
    fc::GameObject& o = slower("slow");
    world->begin();
    frames(4);
    ASSERT_FLOAT_EQ(world->timeScale(), 0.5f);
    o.setActive(false);
    EXPECT_FLOAT_EQ(world->timeScale(), 1.0f);
    frames(20);
    EXPECT_FLOAT_EQ(world->timeScale(), 1.0f);
}

TEST_F(TimeSlowScript, HiddenAfterItsMomentLeavesTheSpeedAlone) {
    fc::GameObject& o = slower("slow");
    world->begin();
    frames(20);
    world->setTimeScale(0.6f);   // someone else's slow motion
    o.setActive(false);
    EXPECT_FLOAT_EQ(world->timeScale(), 0.6f);
}

}   // namespace
