#include "staging/SpawnerC.h"

#include "battle/PlayerStat.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "signals/HealthBarFields.h"
#include "staging/SpawnerD.h"

void SpawnerC::frameUpdate() {
    if (fc::takeRequest(spawningEnemy)) enemy1 = fc::Ref<fc::GameObject>(spawnFacingHero(spawnEnemy1));
    if (fc::takeRequest(spawningEnemyAgain)) {
        // The first enemy may already be on its way out by its own statistics; asking again is
        // harmless, and its replacement stands in the same container from this frame on.
        if (fc::GameObject* old = enemy1.get()) old->destroy();
        fc::GameObject* replacement = spawnFacingHero(SpawnerD::spawnEnemy2);
        enemy1 = fc::Ref<fc::GameObject>(replacement);
        // The replacement's own statistics, not those of the enemy still being removed.
        Stats = replacement ? fc::Ref<PlayerStat>(replacement->getComponentInChildren<PlayerStat>())
                            : fc::Ref<PlayerStat>();
        HealthBarFields::eCurrentHealth = Stats->Health;
        HealthBarFields::enemyGauge = 0;
    }
}

fc::GameObject* SpawnerC::spawnFacingHero(fc::TemplateRef which) {
    const fc::Quat own = transform().rotation();
    rotationXX = fc::Quat(own.w, own.x, 0.0f, own.z);
    if (!which) {
        world().log().contentFault("SpawnerC on " + gameObject().name + ": no enemy template to spawn");
        return nullptr;
    }
    return world().instantiateAt(which->name, transform().position(), glm::normalize(rotationXX), &gameObject());
}
