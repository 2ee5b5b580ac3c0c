/*
 * Each activation starts its own delayed spawn under this object; an unset template only logs a
 * content fault.
 */
#include "staging/ChamberSpawner.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/World.h"

void ChamberSpawner::becameActive() { startSequence(spawnLater()); }

fc::Sequence ChamberSpawner::spawnLater() {
    co_await fc::waitSeconds(timeToSpawn);
    if (BackGround) world().instantiate(BackGround->name, &gameObject());
    else world().log().contentFault("ChamberSpawner on " + gameObject().name + ": no chamber template");
    // Runs on both branches, and only after the wait.
    transform().localScale = fc::Vec3(1, 1, 1);
}
