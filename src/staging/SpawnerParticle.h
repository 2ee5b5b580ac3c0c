// The drifting space particles behind the selection stage: two layers, spawned on request while
// at most one child is there.
#pragma once
#include "platform/ClassWide.h"
#include "platform/Component.h"
#include "platform/Sequence.h"
#include "platform/Templates.h"

class SpawnerParticle : public fc::Component {
public:
    fc::TemplateRef SpaceParticleA = nullptr;
    fc::TemplateRef SpaceParticleB = nullptr;

    static inline fc::ClassWide<bool> spawnSpaceParticle{false};   // request: spawn both layers

    void becameActive() override;
    void frameUpdate() override;

private:
    fc::Sequence spawnLayers();
};
