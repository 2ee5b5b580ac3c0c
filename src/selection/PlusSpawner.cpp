/*
 * Turns a raised addTime flag into at most one sign per frame.
 */
#include "selection/PlusSpawner.h"

#include "platform/GameObject.h"
#include "platform/World.h"

void PlusSpawner::frameUpdate() {
    if (!fc::takeRequest(addTime)) return;
    if (whatToSpawn) world().instantiate(whatToSpawn->name, &gameObject());
}
