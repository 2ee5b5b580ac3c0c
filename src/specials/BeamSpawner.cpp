/*
 * Each activation creates one effect under this object at zero position and without a turn, or
 * logs a content fault if none is set.
 */
#include "specials/BeamSpawner.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/World.h"

void BeamSpawner::becameActive() {
    if (!whatToSpawn) {
        world().log().contentFault("BeamSpawner on \"" + gameObject().name + "\" has no effect to create");
        return;
    }
    world().instantiateAt(whatToSpawn->name, fc::Vec3(0), fc::Quat(1, 0, 0, 0), &gameObject());
}
