// The energy projectile: held in the hand, released to glide at the enemy's place, sparks and
// removal on arrival, its visible part shown late, gone with its object.
#include "effects/ProjectileWaitForTurn.h"

#include "ProjectileBench.h"
#include "battle/PlayerTurnScript.h"
#include "battle/XTEMP.h"

namespace effects_test {

// Drives a thrown projectile frame by frame and checks its states in order: child of the hand,
// released with no parent, moving at the target, raising sparks, destroyed. The fixture's make()
// puts the script on shot and gives it a hidden child as its Viewer, so a test can see when the
// script shows it. Release is read from projectileReleased, arrival from the static
// XTEMP::SparksOn, and removal from shot turning false.
class ProjectileWaitForTurn : public ProjectileBench {
protected:
    ::ProjectileWaitForTurn& make() {
        // The leading :: picks the script's class, because inside this namespace the fixture of
        // the same name hides it.
        auto& p = projectile<::ProjectileWaitForTurn>();
        viewer = &world->createObject("Viewer", shot.get());
        viewer->setActive(false);
        p.Viewer = viewer;
        return p;
    }
    fc::GameObject* viewer = nullptr;
};

TEST_F(ProjectileWaitForTurn, IsHeldAtTheHandThenReleasedWhereItWas) {
    auto& p = make();
    // Without this offset the zero position checked below would hold even if the script never
    // moved the object to the hand.
    shot->transform().localPosition = fc::Vec3(0.4f, -0.2f, 0);   // off the hand's origin
    world->begin();
    step();
    EXPECT_EQ(shot->parent(), hand);
    EXPECT_EQ(shot->transform().localPosition, fc::Vec3(0)) << "held at the hand's origin";
    EXPECT_FALSE(p.projectileReleased);
    EXPECT_EQ(p.Direction.get(), target);

    // held for waitTime after the end of its first frame
    const int released = framesUntil([&] { return p.projectileReleased; }, 60);
    EXPECT_EQ(released, 12) << "0.2 s at 60 frames per second";
    EXPECT_EQ(shot->parent(), nullptr) << "detached from the hand";
    // The local position was zero while held, so a detach that kept local values would leave z at
    // 0 instead of 10.
    EXPECT_NEAR(shotPosition().z, 10.0f, 1e-4f) << "keeps its world place";
    EXPECT_TRUE(viewer->activeSelf()) << "shown transformTime after creation";
    expectNoContentFaults();
}

TEST_F(ProjectileWaitForTurn, ShowsItsViewerAfterTransformTime) {
    auto& p = make();
    p.transformTime = 0.5f;
    // The hold is made longer than transformTime, so the viewer has to appear before the release.
    // At 0.1 s a frame it is hidden through frame 5 and shown in frame 6, with the 1 s hold still
    // running.
    p.waitTime = 1.0f;
    world->begin();
    frameTime = 0.1f;
    step(5);
    EXPECT_FALSE(viewer->activeSelf());
    step(1);
    EXPECT_TRUE(viewer->activeSelf());
    EXPECT_FALSE(p.projectileReleased) << "shown while still held";
}

TEST_F(ProjectileWaitForTurn, ArrivesInThe29thFrameAfterReleaseAtSixtyFrames) {
    auto& p = make();
    world->begin();
    ASSERT_GT(framesUntil([&] { return p.projectileReleased; }, 60), 0);
    // The flag is static and may still be up, so it is lowered to make the count below start from
    // this flight.
    XTEMP::SparksOn = false;
    const int arrived = framesUntil([] { return bool(XTEMP::SparksOn); }, 60);
    EXPECT_EQ(arrived, 29);
    EXPECT_LE(std::abs(shotPosition().z - target->transform().position().z), 0.5f);
    // Together with the line above: it stops within 0.5 short of the target's depth and has not
    // passed it.
    EXPECT_GT(shotPosition().z, target->transform().position().z);
    EXPECT_EQ(shot->transform().localRotation, fc::Quat(1, 0, 0, 0)) << "faces the target from the greater depth";
}

TEST_F(ProjectileWaitForTurn, FacesHalfRoundWhenThrownFromTheSmallerDepth) {
    hand->transform().localPosition = fc::Vec3(0, 1, -10);
    auto& p = make();
    world->begin();
    ASSERT_GT(framesUntil([&] { return p.projectileReleased; }, 60), 0);
    step();
    // Turns the forward axis by the rotation and compares the result, since a quaternion and its
    // negative are the same half turn.
    const fc::Vec3 ahead = shot->transform().localRotation * fc::Vec3(0, 0, 1);
    EXPECT_NEAR(ahead.z, -1.0f, 1e-4f);
    EXPECT_GT(shotPosition().z, -10.0f) << "still flies at the target";
}

TEST_F(ProjectileWaitForTurn, AsksForSparksEveryFrameUntilRemoved) {
    auto& p = make();
    world->begin();
    ASSERT_GT(framesUntil([&] { return p.projectileReleased; }, 60), 0);
    ASSERT_GT(framesUntil([] { return bool(XTEMP::SparksOn); }, 60), 0);
    EXPECT_TRUE(p.isRemoving());
    // Starts at one because the frame that ended the wait above already raised the sparks.
    int sparkFrames = 1;
    while (shot && sparkFrames < 60) {
        // Lowered before each step, so a raised flag can only come from that step. The bound of 60
        // ends the loop if the object never goes.
        XTEMP::SparksOn = false;
        step();
        if (shot) {
            EXPECT_TRUE(XTEMP::SparksOn) << "raised again while it is still there";
            ++sparkFrames;
        }
    }
    EXPECT_FALSE(shot) << "removed after arriving";
    EXPECT_GE(sparkFrames, 6) << "0.1 s of sparks, then the end of a frame";
    EXPECT_LE(sparkFrames, 8);
    expectNoContentFaults();
}

TEST_F(ProjectileWaitForTurn, ALongFrameLandsItOnTheTarget) {
    auto& p = make();
    world->begin();
    ASSERT_GT(framesUntil([&] { return p.projectileReleased; }, 60), 0);
    XTEMP::SparksOn = false;
    // Lengthened only after the release, so the hold still runs on short frames and just the
    // flight gets the long one.
    frameTime = 0.25f;   // speed 6 times 0.25 s: past the whole distance
    step();
    const fc::Vec3 d = shotPosition() - target->transform().position();
    EXPECT_LT(glm::length(d), 1e-4f);
    EXPECT_TRUE(XTEMP::SparksOn);
}

TEST_F(ProjectileWaitForTurn, GoesWhenItsObjectIsHiddenHeldOrFlying) {
    // A held projectile is hidden through its parent, the hand. A flying one has no parent any
    // more, so it has to be hidden itself.
    for (bool released : {false, true}) {
        SCOPED_TRACE(released ? "flying" : "held");
        auto& p = make();
        // The second pass makes its projectile in a world that is already running.
        if (!world->hasBegun()) world->begin();
        step();
        if (released) {
            ASSERT_GT(framesUntil([&] { return p.projectileReleased; }, 60), 0);
        }
        (released ? shot.get() : hand)->setActive(false);
        step();
        EXPECT_FALSE(shot);
        // Shown again so that the next pass has an active hand to hold its projectile.
        hand->setActive(true);
    }
    expectNoContentFaults();
}

TEST_F(ProjectileWaitForTurn, WithoutATargetItGivesUpAtOnce) {
    PrefabSpaceScript::enemyPlace = nullptr;
    make();
    world->begin();
    step();
    EXPECT_FALSE(shot);
    expectNoContentFaults();
}

// The scene's orb, thrown from the hero's fist: hidden glow at first, then it reaches the enemy
// across the stage and goes.
TEST_F(ProjectileWaitForTurn, TheScenesOrbReachesTheEnemyFromTheHerosFist) {
    const SceneThrow t =
        throwInScene("EnergyOrb", 150, [] { return PlayerTurnScript::Gamestarted && PlayerTurnScript::waitForAttack; });
    // A start more than 2 away shows that the closest distance below was reached by flying.
    EXPECT_GT(t.startGap, 2.0f);
    EXPECT_LT(t.closest, 0.6f);
    EXPECT_TRUE(t.removed);
    EXPECT_NE(world->find("ImpactSparks"), nullptr);
    expectNoContentFaults();
}

}   // namespace effects_test
