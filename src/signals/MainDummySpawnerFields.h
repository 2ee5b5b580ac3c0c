// The main dummy's spawn requests and the fusion burst's state. `MainDummySpawner` derives from
// it, so `MainDummySpawner::spawningMainChar` reads the same; the fusion burst reads it through
// this header.
#pragma once
#include "platform/ClassWide.h"

struct MainDummySpawnerFields {
    // with their program-start values
    static inline fc::ClassWide<bool> spawningMainChar{false};     // request: spawn the main hero's dummy
    static inline fc::ClassWide<bool> SpawnFusionChar{false};      // request: a fusion has merged
    static inline fc::ClassWide<bool> WaitForParticles{false};     // the fusion burst is pending
    static inline fc::ClassWide<bool> unInteruptedFusion{false};   // the fused dummy is still to come
};
