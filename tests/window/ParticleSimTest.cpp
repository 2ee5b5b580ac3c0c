/*
 * Steps a particle simulation by hand at a fixed 1/30 s and inspects the billboards it yields. The
 * list given to step() names the effects shown in that frame, so leaving one out counts as hiding
 * it.
 */
#include "frontend/window/ParticleSim.h"

#include <gtest/gtest.h>

#include "TestWorld.h"
#include "platform/GameObject.h"

class ParticleSim : public WorldTest {
protected:
    fc::ParticleEffect& addEffect(const char* name) {
        fc::GameObject& o = world->createObject(name);
        auto& fx = o.addComponent<fc::ParticleEffect>();
        fx.rate = 30;
        fx.lifetime = 0.5f;
        return fx;
    }
    // Lays position, size and alpha out as plain floats, so two simulations can be compared
    // exactly with ==.
    static std::vector<float> flatten(const frontend::ParticleSim& sim) {
        std::vector<float> out;
        for (auto& b : sim.billboards())
            out.insert(out.end(), {b.position.x, b.position.y, b.position.z, b.size, b.color.a});
        return out;
    }
};

TEST_F(ParticleSim, SameEffectsAndFrameTimesGiveTheSameParticles) {
    auto& a = addEffect("A");
    auto& b = addEffect("B");
    world->begin();
    frontend::ParticleSim first, second;
    // Twenty frames last 0.67 s, longer than the 0.5 s lifetime, so dying particles are compared
    // as well as new ones.
    for (int i = 0; i < 20; ++i) {
        first.step({&a, &b}, 1.0f / 30);
        second.step({&a, &b}, 1.0f / 30);
        ASSERT_EQ(flatten(first), flatten(second)) << "frame " << i;
    }
    EXPECT_FALSE(first.billboards().empty());
}

TEST_F(ParticleSim, EmitsAtItsRateWhileLoopingAndOneLifetimeOtherwise) {
    auto& fx = addEffect("Sparks");
    fx.rate = 60;
    fx.lifetime = 2;   // nothing dies within the first second
    world->begin();
    frontend::ParticleSim sim;
    // 30 frames of 1/30 s make one second, which at a rate of 60 gives about 60 live particles.
    for (int i = 0; i < 30; ++i) sim.step({&fx}, 1.0f / 30);
    EXPECT_NEAR(static_cast<double>(sim.billboards().size()), 60, 2);

    fx.loop = false;
    fx.lifetime = 0.5f;
    fx.play();   // a one-shot from now: half a second of emission, then the sparks fade out
    // Three seconds outlast the 2 s particles left from the loop too.
    for (int i = 0; i < 90; ++i) sim.step({&fx}, 1.0f / 30);
    EXPECT_TRUE(sim.billboards().empty());
    fx.play();
    sim.step({&fx}, 1.0f / 30);
    EXPECT_FALSE(sim.billboards().empty());
}

TEST_F(ParticleSim, StoppedOrMissingEffectsLeaveNothingBehind) {
    auto& fx = addEffect("Sparks");
    world->begin();
    frontend::ParticleSim sim;
    for (int i = 0; i < 10; ++i) sim.step({&fx}, 1.0f / 30);
    ASSERT_FALSE(sim.billboards().empty());
    sim.step({}, 1.0f / 30);   // hidden this frame: its particles go with it
    EXPECT_TRUE(sim.billboards().empty());
    EXPECT_EQ(sim.effectCount(), 0u);
}
