/*
 * Polls the two right-hand smash requests of the HellSpecialScript found at activation. They are
 * tested independently, so both can be answered in one frame; without that script nothing is
 * spawned.
 */
#include "specials/OtherRightArmProject.h"

#include "effects/Spawning.h"
#include "specials/HellSpecialScript.h"
#include "specials/SpawnerRequest.h"

using spawner_request::answer;

void OtherRightArmProject::becameActive() { HSScript = getComponentInParent<HellSpecialScript>(); }

void OtherRightArmProject::frameUpdate() {
    HellSpecialScript* hell = HSScript.get();
    if (!hell) return;
    if (answer(*this, hell->RightHandSmash, whatToSpawn, "OtherRightArmProject")) spawning::projectileSound();
    if (answer(*this, hell->RightHandSmash2, whatToSpawn2, "OtherRightArmProject")) spawning::boomSound();
}
