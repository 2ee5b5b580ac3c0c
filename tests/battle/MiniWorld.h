// A bare world for tests of one small component: class-wide fields fresh, the log captured,
// frames of 1/30 s.
#pragma once
#include <memory>

#include "TestWorld.h"
#include "platform/Audio.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace minitest {

class MiniWorld {
public:
    MiniWorld() { world = std::make_unique<fc::World>(); }
    ~MiniWorld() { world.reset(); }
    void frames(int n) { world->frames(n, 1.0f / 30.0f); }
    std::unique_ptr<fc::World> world;
};

}   // namespace minitest
