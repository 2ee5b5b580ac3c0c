// The plain light change: the set-up's direction and brightness when it is switched on, made sure
// of 0.3 second later; and through the authored scene, each camera view's own light.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "LightRig.h"
#include "content/Scene.h"
#include "staging/CameraControl.h"
#include "ui/LightChange.h"

namespace light_change {

class LightChange : public LightRig {};

TEST_F(LightChange, TurnsTheLightAtOnceWhenSwitchedOn) {
    setUp<::LightChange>("View", kAimB, 0.6f);
    world->begin();
    frames(2);
    EXPECT_TRUE(pointsAlong(kStart));
    setActive("View", true);
    EXPECT_TRUE(pointsAlong(kAimB));
    EXPECT_FLOAT_EQ(light->intensity, 0.6f);
}

TEST_F(LightChange, DelayedTurnIsForestalledByTheCheckAtPointThreeSeconds) {
    setUp<::LightChange>("View", kAimB, 0.6f).delayTime = 0.5f;
    world->begin();
    setActive("View", true);
    EXPECT_TRUE(pointsAlong(kStart));
    frames(8);   // 0.27 s
    EXPECT_TRUE(pointsAlong(kStart));
    EXPECT_FLOAT_EQ(light->intensity, 1);
    frames(3);   // 0.37 s: the check found the light elsewhere and turned it
    EXPECT_TRUE(pointsAlong(kAimB));
    EXPECT_FLOAT_EQ(light->intensity, 0.6f);
    frames(10);   // the delayed turn comes as well and changes nothing
    EXPECT_TRUE(pointsAlong(kAimB));
}

TEST_F(LightChange, CheckTurnsTheLightBackWhileTheSetUpStaysOn) {
    setUp<::LightChange>("View", kAimB, 0.6f);
    world->begin();
    setActive("View", true);
    frames(3);
    turnElsewhere();
    frames(12);
    EXPECT_TRUE(pointsAlong(kAimB));
    EXPECT_FLOAT_EQ(light->intensity, 0.6f);
}

TEST_F(LightChange, SwitchingOffWithinPointThreeSecondsCancelsTheCheck) {
    setUp<::LightChange>("View", kAimB, 0.6f);
    world->begin();
    setActive("View", true);
    frames(3);
    turnElsewhere();
    frames(2);
    setActive("View", false);
    frames(12);
    EXPECT_TRUE(pointsAlong(kElsewhere));
    EXPECT_FLOAT_EQ(light->intensity, 9);
}

TEST_F(LightChange, NullifiedCheckLeavesTheLightWhereAnotherTurnedIt) {
    setUp<::LightChange>("View", kAimB, 0.6f);
    world->begin();
    ::LightChange::nullifyThis = true;
    setActive("View", true);
    EXPECT_TRUE(pointsAlong(kAimB));   // the turn itself still happens
    frames(3);
    turnElsewhere();
    frames(10);
    EXPECT_TRUE(pointsAlong(kElsewhere));
}

TEST_F(LightChange, SwitchingACameraViewTurnsTheMainLightToThatView) {
    // the authored scene, in a fresh world: the director switches views on request
    world = std::make_unique<fc::World>(settings());
    content::buildScene(*world);
    world->begin();
    fc::GameObject& mainLight = *world->find("MainLight");
    auto* sun = mainLight.getComponent<fc::Light>();
    ASSERT_NE(sun, nullptr);
    EXPECT_TRUE(sun->directional);
    auto aimOf = [this](const char* view) {
        return world->find(std::string(view) + ".LightAim")->transform().rotation();
    };
    auto along = [&](const fc::Quat& q) { return std::abs(glm::dot(mainLight.transform().rotation(), q)) > 0.99999f; };
    frames(3);

    struct Row {
        const char* view;
        fc::ClassWide<bool>* request;
    };
    const Row rows[] = {{"SpCamEnemy", &CameraControl::spECamOn},
                        {"CameraOne", &CameraControl::mainCamOn},
                        {"SpCamPlayer", &CameraControl::spPCamOn},
                        {"SelectionCam", &CameraControl::selectionCamOn}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.view);
        const fc::Quat before = mainLight.transform().rotation();
        const float intensityBefore = sun->intensity;
        *row.request = true;
        CameraControl::camChangeNow = true;
        frames(2);
        ASSERT_TRUE(world->find(row.view)->activeInHierarchy());
        EXPECT_TRUE(along(aimOf(row.view)));
        EXPECT_FALSE(along(before)) << "the light kept its direction";
        EXPECT_NE(sun->intensity, intensityBefore);
        frames(12);   // still there after the check
        EXPECT_TRUE(along(aimOf(row.view)));
    }
    expectNoContentFaults();
}

}   // namespace light_change
