// The spawner of the main hero's dummy on the selection stage, inside the hub's first container;
// after a fusion it plays the burst and spawns the fused dummy in the main hero's place.
#pragma once
#include "platform/ClassWide.h"
#include "platform/Component.h"

class MainDummySpawner : public fc::Component {
public:
    // class-wide, with their program-start values
    static inline fc::ClassWide<bool> spawningMainChar{false};    // request: spawn the main hero's dummy
    static inline fc::ClassWide<bool> SpawnFusionChar{false};     // request: a fusion has merged (set by the hub)
    static inline fc::ClassWide<bool> WaitForParticles{false};    // the fusion burst is pending
    static inline fc::ClassWide<bool> unInteruptedFusion{false};  // the fused dummy is still to come
};
