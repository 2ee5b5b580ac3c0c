/*
 * Finds the insect special above it on activation and offers its spawningDragon request to
 * answer() every frame; without one it stays idle.
 */
#include "specials/InsectDragonSpawner.h"

#include "specials/InsectBotSpecial.h"
#include "specials/SpawnerRequest.h"

using spawner_request::answer;

void InsectDragonSpawner::becameActive() { spcScript = getComponentInParent<InsectBotSpecial>(); }

void InsectDragonSpawner::frameUpdate() {
    if (InsectBotSpecial* insect = spcScript.get())
        answer(*this, insect->spawningDragon, whatToSpawn, "InsectDragonSpawner");
}
