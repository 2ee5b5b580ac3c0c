/*
 * Each frame, answers the two left-hand smash requests of the HellSpecialScript found at
 * activation. Each request creates its own child effect, with a projectile sound for the first and
 * a boom for the second.
 */
#include "specials/OtherLeftArmSpawner.h"

#include "effects/Spawning.h"
#include "specials/HellSpecialScript.h"
#include "specials/SpawnerRequest.h"

using spawner_request::answer;

void OtherLeftArmSpawner::becameActive() { HSScript = getComponentInParent<HellSpecialScript>(); }

void OtherLeftArmSpawner::frameUpdate() {
    HellSpecialScript* hell = HSScript.get();
    if (!hell) return;
    if (answer(*this, hell->LeftHandSmash, whatToSpawn, "OtherLeftArmSpawner")) spawning::projectileSound();
    if (answer(*this, hell->LeftHandSmash2, whatToSpawn2, "OtherLeftArmSpawner")) spawning::boomSound();
}
