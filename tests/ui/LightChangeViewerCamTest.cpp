// The viewer's light change: its own light while the viewer is open, the normal one back at once
// when it closes.
#include <gtest/gtest.h>

#include "LightRig.h"
#include "ui/LightChangeViewerCam.h"

namespace light_viewer {

class LightChangeViewerCam : public LightRig {};

TEST_F(LightChangeViewerCam, ClosingTheViewerRestoresTheNormalLightAtOnce) {
    auto& change = setUp<::LightChangeViewerCam>("Viewer", kAimB, 2.5f);
    fc::GameObject& normal = world->createObject("Normal");
    normal.transform().localRotation = kAimA;
    change.A = &normal;
    world->begin();
    setActive("Viewer", true);
    EXPECT_TRUE(pointsAlong(kAimB));
    EXPECT_FLOAT_EQ(light->intensity, 2.5f);
    frames(40);
    setActive("Viewer", false);
    EXPECT_TRUE(pointsAlong(kAimA));
    EXPECT_FLOAT_EQ(light->intensity, 4.0f);
    frames(20);
    EXPECT_TRUE(pointsAlong(kAimA));
}

TEST_F(LightChangeViewerCam, ClosingEvenBeforeTheCheckGivesTheLightBack) {
    auto& change = setUp<::LightChangeViewerCam>("Viewer", kAimB, 2.5f);
    change.IntensityBack = 1.5f;
    change.delayTime = 0.5f;
    fc::GameObject& normal = world->createObject("Normal");
    normal.transform().localRotation = kAimA;
    change.A = &normal;
    world->begin();
    setActive("Viewer", true);
    frames(4);
    setActive("Viewer", false);   // neither the delayed turn nor the check comes afterwards
    frames(20);
    EXPECT_TRUE(pointsAlong(kAimA));
    EXPECT_FLOAT_EQ(light->intensity, 1.5f);
}

}   // namespace light_viewer
