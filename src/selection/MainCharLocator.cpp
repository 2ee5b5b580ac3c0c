#include "selection/MainCharLocator.h"

#include "effects/HeadSpawnerScript.h"
#include "platform/GameObject.h"

void MainCharLocator::frameUpdate() {
    if (!ActivateHeadSpawner) return;
    HS = getComponentInChildren<HeadSpawnerScript>(true);
    ActivateHeadSpawner = false;
    // enabling it again shows a fresh heal effect
    if (HeadSpawnerScript* spawner = HS.get()) spawner->setEnabled(true);
}
