/*
 * Serves two requests of the insect special above it, each with its own flag and template, so gun
 * and sword can be answered in the same frame.
 */
#include "specials/InsectWeaponSpawner.h"

#include "specials/InsectBotSpecial.h"
#include "specials/SpawnerRequest.h"

using spawner_request::answer;

void InsectWeaponSpawner::becameActive() { spcScript = getComponentInParent<InsectBotSpecial>(); }

void InsectWeaponSpawner::frameUpdate() {
    InsectBotSpecial* insect = spcScript.get();
    if (!insect) return;
    answer(*this, insect->spawningGun, Gun, "InsectWeaponSpawner");
    answer(*this, insect->spawningSword, Sword, "InsectWeaponSpawner");
}
