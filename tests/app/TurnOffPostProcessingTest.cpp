/*
 * Taps the scene's two post-processing buttons in turn and checks that both cameras added under
 * one folder follow, whether active or not.
 */
#include <gtest/gtest.h>

#include "SceneTest.h"
#include "app/TurnOffPostProcessing.h"
#include "platform/Render.h"

namespace pptest {

class TurnOffPostProcessing : public SceneTest {};

TEST_F(TurnOffPostProcessing, SwitchReachesSwitchedOffCamerasTooAndSwapsItsButtons) {
    fc::GameObject& folder = object("Cameras");
    folder.setActive(true);
    // The main canvas comes up about 5 seconds in, near frame 150 at 30 a second, so 200 leaves
    // slack.
    ASSERT_TRUE(runUntil([&] { return object("MainCanvas").activeSelf(); }, 200));
    fc::GameObject& on = world->createObject("CamA", &folder);
    auto& a = on.addComponent<fc::CameraRenderSettings>();
    fc::GameObject& off = world->createObject("CamB", &folder);
    auto& b = off.addComponent<fc::CameraRenderSettings>();
    // A switch that visited only active objects would miss this camera.
    off.setActive(false);
    // A child without camera settings must not stop the switch.
    world->createObject("NoCamera", &folder);
    world->begin();
    frames(1);
    closeLaunchNotice();
    tapAndStep("PostProcessingOffButton");
    EXPECT_FALSE(a.postProcessing);
    EXPECT_FALSE(b.postProcessing);
    EXPECT_FALSE(object("PostProcessingOffButton").activeSelf());
    EXPECT_TRUE(object("PostProcessingOnButton").activeSelf());
    tapAndStep("PostProcessingOnButton");
    EXPECT_TRUE(a.postProcessing);
    EXPECT_TRUE(b.postProcessing);
    EXPECT_TRUE(object("PostProcessingOffButton").activeSelf());
}

}   // namespace pptest
