// A bare world for tests of one small component: class-wide fields fresh, the log captured,
// frames of 1/30 s.
#pragma once
#include <memory>

#include "platform/Audio.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace minitest {

class MiniWorld {
public:
    MiniWorld() {
        fc::Log::setSink(nullptr);
        fc::Log::clearCaptured();
        fc::Log::startCapture();
        fc::Log::resetContentFaults();
        fc::Audio::useRecorder();
        world = std::make_unique<fc::World>();
    }
    ~MiniWorld() {
        world.reset();
        fc::Log::stopCapture();
        fc::Log::useStdout();
    }
    void frames(int n) { world->frames(n, 1.0f / 30.0f); }
    std::unique_ptr<fc::World> world;
};

}  // namespace minitest
