// A fresh world per test: class-wide fields back at their start values, the log captured and
// content faults counted, so a test can insist the scene data it uses is sound.
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "platform/AppControl.h"
#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/World.h"

class WorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        fc::Log::setSink(nullptr);
        fc::Log::clearCaptured();
        fc::Log::startCapture();
        fc::Log::resetContentFaults();
        fc::Audio::useRecorder();
        fc::Clock::useSystem();
        fc::AppControl::reset();
        world = std::make_unique<fc::World>(settings());
    }
    void TearDown() override {
        world.reset();
        fc::Log::stopCapture();
        fc::Log::useStdout();
    }
    virtual fc::WorldSettings settings() { return {}; }
    void frames(int n) { world->frames(n, 1.0f / 30.0f); }
    void expectNoContentFaults() {
        EXPECT_EQ(fc::Log::contentFaultCount(), 0) << "content faults in the log";
        if (fc::Log::contentFaultCount() > 0)
            for (auto& l : fc::Log::captured())
                if (l.rfind("content fault", 0) == 0) ADD_FAILURE() << l;
    }
    std::unique_ptr<fc::World> world;
};
