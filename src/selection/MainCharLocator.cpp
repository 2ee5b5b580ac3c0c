#include "selection/MainCharLocator.h"

#include "effects/HeadSpawnerScript.h"
#include "platform/GameObject.h"

void MainCharLocator::frameUpdate() {
    if (!fc::takeRequest(ActivateHeadSpawner)) return;
    HS = getComponentInChildren<HeadSpawnerScript>(true);
    // enabling it again shows a fresh heal effect
    if (HeadSpawnerScript* spawner = HS.get()) spawner->setEnabled(true);
}
