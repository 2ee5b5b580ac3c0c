// The main hero's spawner, in the main hero's fighter container. On request it instantiates the
// chosen main hero's template, turned to face the enemy, as a child of the container (which gives
// the fighter its role).
#pragma once
#include "platform/ClassWide.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Templates.h"

class SpawnerA : public fc::Component {
public:
    fc::TemplateRef charPrefab = nullptr;   // the template last spawned

    static inline fc::ClassWide<bool> spawningMainChar{false};   // request: spawn the main hero

    void frameUpdate() override;

private:
    fc::Quat rotationXX{1, 0, 0, 0};
};
