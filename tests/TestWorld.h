// A fresh world per test: class-wide fields back at their start values, the log captured and
// content faults counted, so a test can insist the scene data it uses is sound.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "platform/Audio.h"
#include "platform/Log.h"
#include "platform/World.h"

// What a test world runs under, from construction to destruction: the log captured and content
// faults counted. Fixtures that are not gtest fixtures derive
// from it, so that it comes before their world and goes after it.
class CapturedRun {
public:
    CapturedRun() {
        fc::Log::setSink(nullptr);
        fc::Log::clearCaptured();
        fc::Log::startCapture();
        fc::Log::resetContentFaults();
    }
    ~CapturedRun() {
        fc::Log::stopCapture();
        fc::Log::useStdout();
    }
    CapturedRun(const CapturedRun&) = delete;
    CapturedRun& operator=(const CapturedRun&) = delete;
};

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
    void SetUp() override {
        captured_.emplace();
        world = std::make_unique<fc::World>(settings(), services());
    }
    void TearDown() override {
        world.reset();
        captured_.reset();
    }
    virtual fc::WorldSettings settings() { return {}; }
    virtual fc::Services services() { return {}; }
    void frames(int n) { world->frames(n, 1.0f / 30.0f); }
    // Runs frames until `done` holds or `maxFrames` pass; true when it held.
    template <typename Pred>
    bool runUntil(Pred done, int maxFrames) {
        return runFramesUntil(*world, done, maxFrames);
    }
    void expectNoContentFaults() {
        EXPECT_EQ(fc::Log::contentFaultCount(), 0) << "content faults in the log";
        if (fc::Log::contentFaultCount() > 0)
            for (auto& l : fc::Log::captured())
                if (l.rfind("content fault", 0) == 0) ADD_FAILURE() << l;
    }
    std::unique_ptr<fc::World> world;

private:
    std::optional<CapturedRun> captured_;
};
