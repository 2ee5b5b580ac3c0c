// The current enemy's spawner, in the enemy's fighter container. On request it instantiates the
// first enemy; when the first of two enemies falls it replaces it by the second enemy in the same
// container, with the second enemy's own health and an empty enemy gauge.
#pragma once
#include "platform/ClassWide.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Templates.h"
#include "signals/SpawnerCFields.h"

class PlayerStat;

class SpawnerC : public fc::Component, public SpawnerCFields {
public:
    void frameUpdate() override;

private:
    fc::GameObject* spawnFacingHero(fc::TemplateRef which);

    fc::Quat rotationXX{1, 0, 0, 0};
    fc::Ref<fc::GameObject> enemy1;   // the first enemy's instance
    fc::Ref<PlayerStat> Stats;        // the replacement enemy's statistics
};
