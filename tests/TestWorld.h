// A fresh world per test: class-wide fields back at their start values, and a log of its own that
// keeps its lines and counts content faults, so a test can insist the scene data it uses is sound.
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "platform/Audio.h"
#include "platform/Log.h"
#include "platform/World.h"

// The services of a launch on a device whose save store holds what `store` holds.
inline fc::Services withStore(std::shared_ptr<fc::KeyValueStore> store) {
    fc::Services services;
    services.store = std::move(store);
    return services;
}

// Runs frames of 1/30 s until `done` holds or `maxFrames` have run; true when it held. Every
// fixture steps its world this way, through its own runUntil.
template <typename Pred>
bool runFramesUntil(fc::World& world, Pred&& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        world.frames(1, 1.0f / 30.0f);
    }
    return done();
}

class WorldTest : public ::testing::Test {
protected:
    void SetUp() override { world = std::make_unique<fc::World>(settings(), services()); }
    void TearDown() override { world.reset(); }
    virtual fc::WorldSettings settings() { return {}; }
    virtual fc::Services services() { return {}; }
    void frames(int n) { world->frames(n, 1.0f / 30.0f); }
    // Runs frames until `done` holds or `maxFrames` pass; true when it held.
    template <typename Pred>
    bool runUntil(Pred done, int maxFrames) {
        return runFramesUntil(*world, done, maxFrames);
    }
    void expectNoContentFaults() {
        EXPECT_EQ(world->log().contentFaultCount(), 0) << "content faults in the log";
        if (world->log().contentFaultCount() > 0)
            for (auto& l : world->log().lines())
                if (l.rfind("content fault", 0) == 0) ADD_FAILURE() << l;
    }
    std::unique_ptr<fc::World> world;
};
