#include "frontend/runner/HeadlessRunner.h"

#include <cstdio>

#include "content/BattleStart.h"
#include "content/Scene.h"
#if __has_include("platform/AppControl.h")
#include "platform/AppControl.h"
#define FC_HAS_APP_CONTROL 1
#endif
#include "platform/Log.h"

namespace frontend {

std::unique_ptr<fc::World> makeGameWorld(std::uint64_t seed, bool shuffleUpdates) {
    fc::WorldSettings s;
    s.randomSeed = seed;
    if (shuffleUpdates) s.shuffleSeed = seed;
    auto world = std::make_unique<fc::World>(s);
    content::buildScene(*world);
    world->begin();
    return world;
}

int runHeadless(const Options& options) {
    auto world = makeGameWorld(options.seed, options.shuffleUpdates);
    if (!options.battle.empty()) content::requestBattle(options.battle);
    const int frames = options.frames.value_or(300);
    for (int i = 0; i < frames; ++i) {
        world->frame(kFrameTime);
#ifdef FC_HAS_APP_CONTROL
        if (fc::AppControl::quitRequested()) break;
#endif
    }
    std::fflush(stdout);
    return 0;
}

}  // namespace frontend
