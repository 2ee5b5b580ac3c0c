/*
 * Spawns the Breath template under this object whenever it becomes active.
 */
#include "effects/DragonBreath.h"

#include "effects/Spawning.h"

void DragonBreath::becameActive() { spawning::asChild(*this, Breath, "DragonBreath"); }
