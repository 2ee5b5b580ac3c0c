// The waiting second enemy's spawner, in the second-enemy container. On request it instantiates
// the second enemy there (it waits off to the side until the battle proper begins) and publishes
// the instance.
#pragma once
#include "platform/ClassWide.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Templates.h"

class SpawnerD : public fc::Component {
public:
    static inline fc::ClassWide<bool> spawningEnemy2{false};             // request: spawn the second enemy
    static inline fc::ClassWide<fc::TemplateRef> spawnEnemy2{nullptr};   // the second enemy's template

    void frameUpdate() override;

private:
    fc::Quat rotationXX{1, 0, 0, 0};
};
