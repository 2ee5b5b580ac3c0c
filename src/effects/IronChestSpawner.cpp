/*
 * Spawns one template under this object whenever it becomes active.
 */
#include "effects/IronChestSpawner.h"

#include "effects/Spawning.h"

void IronChestSpawner::becameActive() { spawning::asChild(*this, whatToSpawn, "IronChestSpawner"); }
