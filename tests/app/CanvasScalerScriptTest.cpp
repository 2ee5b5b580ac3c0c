/*
 * Checks that the scaler script first uses the whole-number screen ratio, then the true one.
 */
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "app/CanvasScalerScript.h"

namespace scalertest {

class CanvasScalerScript : public WorldTest {
protected:
    fc::WorldSettings settings() override {
        fc::WorldSettings s;
        s.screenWidth = 13;
        s.screenHeight = 6;
        return s;
    }
};

TEST_F(CanvasScalerScript, WholeNumberRatioFirstThenTheTrueOneAfterATenthOfASecond) {
    fc::GameObject& canvas = world->createObject("Canvas");
    canvas.addComponent<fc::CanvasScaler>();
    auto& scaler = canvas.addComponent<::CanvasScalerScript>();
    world->begin();
    frames(1);
    EXPECT_EQ(scaler.ratio, 2.0f);
    EXPECT_TRUE(scaler.thisCanvas);
    // On a 13 by 6 screen the whole-number ratio is 2; after four frames in all, 0.13 s, it is 13
    // / 6 = 2.17.
    frames(3);
    EXPECT_NEAR(scaler.ratio, 13.0f / 6.0f, 1e-5f);
    EXPECT_EQ(scaler.width, 13);
}

}   // namespace scalertest
