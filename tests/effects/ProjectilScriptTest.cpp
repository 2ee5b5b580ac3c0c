// The special moves' projectile: held 0.4 s, released, always facing forward, arriving from the
// greater depth with a special hit and a shake, gone with its object.
#include "effects/ProjectilScript.h"

#include "ProjectileBench.h"
#include "battle/PlayerTurnScript.h"
#include "battle/XTEMP.h"
#include "staging/TestShake.h"

namespace effects_test {

class ProjectilScript : public ProjectileBench {};

TEST_F(ProjectilScript, HeldThenFliesAndHitsWithAShake) {
    auto& p = projectile<::ProjectilScript>();
    shot->transform().localPosition = fc::Vec3(1, 0, 0);
    shot->transform().localRotation = fc::eulerDegrees(0, 40, 0);
    world->begin();
    step();
    EXPECT_EQ(shot->transform().localPosition, fc::Vec3(0));
    EXPECT_EQ(shot->transform().localRotation, fc::Quat(1, 0, 0, 0));
    EXPECT_EQ(p.Direction.get(), target);
    EXPECT_EQ(framesUntil([&] { return p.projectileReleased; }, 60), 24) << "0.4 s at 60 frames per second";
    EXPECT_EQ(shot->parent(), nullptr);

    const int arrived = framesUntil([] { return bool(XTEMP::specialEnemyHit); }, 200);
    ASSERT_GT(arrived, 0);
    // 10 units at 2.4 per second: the remaining distance shrinks by 0.96 per frame
    EXPECT_EQ(arrived, 74);
    EXPECT_TRUE(TestShake::boomShakeOn);
    EXPECT_FALSE(XTEMP::SparksOn) << "a special hit, not sparks";
    EXPECT_EQ(shot->transform().localRotation, fc::Quat(1, 0, 0, 0));
    EXPECT_GT(framesUntil([&] { return !shot; }, 10), 0) << "removed 0.1 s after arriving";
    expectNoContentFaults();
}

TEST_F(ProjectilScript, ReleasedShortOfTheTargetsDepthHasArrivedAtOnce) {
    hand->transform().localPosition = fc::Vec3(0, 1, -6);
    auto& p = projectile<::ProjectilScript>();
    world->begin();
    ASSERT_GT(framesUntil([&] { return p.projectileReleased; }, 60), 0);
    step();
    EXPECT_TRUE(XTEMP::specialEnemyHit);
    EXPECT_TRUE(p.isRemoving());
}

TEST_F(ProjectilScript, GoesWhenItsObjectIsHidden) {
    projectile<::ProjectilScript>();
    world->begin();
    step(3);
    hand->setActive(false);
    step();
    EXPECT_FALSE(shot);
    EXPECT_FALSE(XTEMP::specialEnemyHit);
}

// The scene's special shot, thrown from the hero's fist: it comes from the hero's side of the
// stage, so it flies all the way before it counts as arrived.
TEST_F(ProjectilScript, TheScenesShotReachesTheEnemyFromTheHerosFist) {
    const SceneThrow t = throwInScene("SpecialShot", 200,
                                      [] { return PlayerTurnScript::Gamestarted && PlayerTurnScript::waitForAttack; });
    EXPECT_GT(t.startGap, 2.0f);
    EXPECT_LT(t.closest, 0.6f);
    EXPECT_TRUE(t.removed);
    expectNoContentFaults();
}

}   // namespace effects_test
