// The overloader: once its set-up has been on, plain light changes stop checking their light for
// the rest of the run; its own check always runs.
#include <gtest/gtest.h>

#include "LightRig.h"
#include "ui/LightChange.h"
#include "ui/LightChangeOverloader.h"

namespace light_overloader {

class LightChangeOverloader : public LightRig {};

TEST_F(LightChangeOverloader, AfterItHasBeenOnPlainChangesTurnOnceAndNeverCheck) {
    setUp<::LightChangeOverloader>("Intro", kAimA, 0.4f);
    setUp<::LightChange>("View", kAimB, 0.6f);
    world->begin();
    setActive("Intro", true);
    EXPECT_TRUE(pointsAlong(kAimA));
    EXPECT_FLOAT_EQ(light->intensity, 0.4f);
    frames(20);
    setActive("Intro", false);
    EXPECT_TRUE(::LightChange::nullifyThis);   // and it stays raised

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        setActive("View", true);
        EXPECT_TRUE(pointsAlong(kAimB));   // the turn on switching on still happens
        frames(3);
        turnElsewhere();
        frames(15);
        EXPECT_TRUE(pointsAlong(kElsewhere));
        EXPECT_FLOAT_EQ(light->intensity, 9);
        setActive("View", false);
    }
}

TEST_F(LightChangeOverloader, ItsOwnCheckIsNeverSkipped) {
    setUp<::LightChangeOverloader>("Intro", kAimA, 0.4f);
    world->begin();
    ::LightChange::nullifyThis = true;
    setActive("Intro", true);
    frames(3);
    turnElsewhere();
    frames(12);
    EXPECT_TRUE(pointsAlong(kAimA));
    EXPECT_FLOAT_EQ(light->intensity, 0.4f);
}

TEST_F(LightChangeOverloader, NothingIsSkippedBeforeItHasBeenOn) {
    setUp<::LightChangeOverloader>("Intro", kAimA, 0.4f);
    setUp<::LightChange>("View", kAimB, 0.6f);
    world->begin();
    setActive("View", true);
    frames(3);
    turnElsewhere();
    frames(12);
    EXPECT_FALSE(::LightChange::nullifyThis);
    EXPECT_TRUE(pointsAlong(kAimB));
}

}   // namespace light_overloader
