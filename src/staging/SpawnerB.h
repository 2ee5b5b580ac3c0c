// The partner's spawner, in the partner's fighter container. On request it instantiates the
// chosen partner's template as a child of the container, turned half away from the camera so
// the partner stands beside and behind the main hero.
#pragma once
#include "platform/ClassWide.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Templates.h"

class SpawnerB : public fc::Component {
public:
    fc::TemplateRef spawnPartner = nullptr;   // the template last spawned

    static inline fc::ClassWide<bool> spawningPartner{false};   // request: spawn the partner

    void frameUpdate() override;

private:
    fc::Quat rotationXX{1, 0, 0, 0};
};
