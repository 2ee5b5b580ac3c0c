/*
 * Each frame offers one side smash request, picked by isLeft, to the shared answer helper; without
 * a HellSpecialScript parent it does nothing.
 */
#include "specials/GroundCrackSpawner.h"

#include "specials/HellSpecialScript.h"
#include "specials/SpawnerRequest.h"

using spawner_request::answer;

void GroundCrackSpawner::becameActive() { HSScript = getComponentInParent<HellSpecialScript>(); }

void GroundCrackSpawner::frameUpdate() {
    HellSpecialScript* hell = HSScript.get();
    if (!hell) return;
    answer(*this, isLeft ? hell->SideSmash1 : hell->SideSmash2, whatToSpawn2, "GroundCrackSpawner");
}
