// The projectile that waits for a shooter: still in the hand while no spawner has fired, gone
// after 3 s; flying, arriving and removed once one has; and, through the real scene, the energy
// attack's throw reaching the enemy.
#include "effects/ProjectileScript.h"

#include "ProjectileBench.h"
#include "battle/PlayerScript.h"
#include "battle/PlayerTurnScript.h"
#include "battle/XTEMP.h"
#include "content/BattleStart.h"
#include "content/Scene.h"
#include "platform/Ui.h"

namespace effects_test {

class ProjectileScript : public ProjectileBench {};

TEST_F(ProjectileScript, WhileNoSpawnerHasFiredItStaysAndGoesAfterThreeSeconds) {
    ASSERT_EQ(::ProjectileScript::ProjectileStatusNumber, 0);
    auto& p = projectile<::ProjectileScript>();
    shot->transform().localPosition = fc::Vec3(0, 0.5f, 0);
    world->begin();
    frameTime = 0.1f;
    step(29);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->parent(), hand);
    EXPECT_EQ(shot->transform().localPosition, fc::Vec3(0, 0.5f, 0)) << "never moves";
    EXPECT_EQ(p.Direction.get(), target);
    step(2);
    EXPECT_FALSE(shot) << "gone 3 s after it was created";
    EXPECT_FALSE(XTEMP::SparksOn);
}

TEST_F(ProjectileScript, OnceAShooterFiredItFliesArrivesAndIsRemoved) {
    auto& p = projectile<::ProjectileScript>();
    world->begin();
    step();
    EXPECT_EQ(shot->parent(), hand);
    ::ProjectileScript::ProjectileStatusNumber = 1;
    step();
    EXPECT_EQ(shot->parent(), nullptr) << "detached in its first frame of flight";
    EXPECT_LT(shotPosition().z, 10.0f);
    // speed 8 at 60 frames: 0.1333 of the rest per frame; below 0.5 of 10 after 21 frames in all
    const int arrived = framesUntil([] { return bool(XTEMP::SparksOn); }, 60);
    EXPECT_EQ(arrived + 1, 21);
    EXPECT_TRUE(p.isRemoving());
    EXPECT_GT(framesUntil([&] { return !shot; }, 10), 0);
    expectNoContentFaults();
}

TEST_F(ProjectileScript, FindsItsFighterAndGoesWithItsObject) {
    auto& fighter = world->createObject("Fighter");
    auto& script = fighter.addComponent<PlayerScript>();
    script.setEnabled(false);   // only looked up, not run
    hand->setParent(&fighter);
    auto& p = projectile<::ProjectileScript>();
    world->begin();
    step();
    EXPECT_EQ(p.playerstat.get(), &script);
    hand->destroy();
    step();
    EXPECT_FALSE(shot);
}

// Through the real scene: the energy press throws a ball from the hero's fist that reaches the
// enemy, asks for sparks there and is removed.
TEST_F(ProjectileScript, EnergyPressInTheSceneThrowsABallThatReachesTheEnemy) {
    using PT = PlayerTurnScript;
    content::buildScene(*world);   // its aim points replace the bench's target
    world->begin();
    frameTime = 1.0f / 30.0f;
    auto runUntil = [&](auto done, int maxFrames) {
        for (int i = 0; i < maxFrames && !done(); ++i) step();
        return done();
    };
    auto tap = [&](const char* name) {
        world->input().queueTap(world->find(name)->getComponent<fc::Widget>()->screenCentre());
    };
    content::requestBattle(*world, {5, 2, 3});   // the jet hero throws the plain energy ball
    ASSERT_TRUE(runUntil([] { return PT::Gamestarted && PT::waitForAttack; }, 600));
    if (fc::GameObject* close = world->find("CloseWhatsNewButton"))
        if (auto* b = close->getComponent<fc::Button>(); b && b->isVisible()) {
            tap("CloseWhatsNewButton");
            step();
        }
    step();   // the attack buttons can be pressed from the frame after the press is awaited
    fc::GameObject& hero = *world->find("MainCharContainer")->children().at(0);
    const fc::Vec3 enemyAt = PrefabSpaceScript::enemyPlace->transform().position();
    tap("YellowButton");

    fc::Ref<fc::GameObject> ball;
    ASSERT_TRUE(runUntil(
        [&] {
            ball = world->find("EnergyBall");
            return bool(ball);
        },
        90))
        << "the energy attack throws a ball";
    EXPECT_TRUE(ball->isDescendantOf(hero) || ball->parent() == nullptr) << "thrown from the hero's fist";
    EXPECT_EQ(::ProjectileScript::ProjectileStatusNumber, 1) << "the hero fired";
    const float startGap = glm::length(ball->transform().position() - enemyAt);

    float closest = startGap;
    bool sparks = false;
    for (int f = 0; f < 120 && ball; ++f) {
        step();
        if (!ball) break;
        closest = std::min(closest, glm::length(ball->transform().position() - enemyAt));
        sparks = sparks || ball->getComponent<::ProjectileScript>()->isRemoving();
    }
    EXPECT_FALSE(ball) << "removed once it arrived";
    EXPECT_TRUE(sparks) << "arrived before the time-out";
    EXPECT_LT(closest, 0.6f) << "it reached the enemy (" << startGap << " units away at the throw)";
    EXPECT_NE(world->find("ImpactSparks"), nullptr) << "the sparks are shown at the enemy";
    expectNoContentFaults();
}

}   // namespace effects_test
