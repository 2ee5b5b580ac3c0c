/*
 * Creation starts one delayed spawn of the template as a child of this object; an unset template
 * only logs a content fault.
 */
#include "staging/BackGroundSpawn.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/World.h"

void BackGroundSpawn::created() { startSequence(spawnLater()); }

fc::Sequence BackGroundSpawn::spawnLater() {
    co_await fc::waitSeconds(timeToSpawn);
    if (BackGround) world().instantiate(BackGround->name, &gameObject());
    else world().log().contentFault("BackGroundSpawn on " + gameObject().name + ": no background template");
    // Reached on both branches, so the scale is reset even when nothing was spawned.
    transform().localScale = fc::Vec3(1, 1, 1);
}
