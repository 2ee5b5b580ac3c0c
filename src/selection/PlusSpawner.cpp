#include "selection/PlusSpawner.h"

#include "platform/GameObject.h"
#include "platform/World.h"

void PlusSpawner::frameUpdate() {
    if (!addTime) return;
    if (whatToSpawn) world().instantiate(whatToSpawn->name, &gameObject());
    addTime = false;
}
