/*
 * Polls the iron special's SpawnCrack request; the shake and the boom follow only in a frame where
 * answer returns true, so they do not repeat while nothing is asked.
 */
#include "specials/HMCrackSpawner.h"

#include "effects/Spawning.h"
#include "specials/IronSpecial.h"
#include "specials/SpawnerRequest.h"
#include "staging/TestShake.h"

using spawner_request::answer;

void HMCrackSpawner::becameActive() { spcScript = getComponentInParent<IronSpecial>(); }

void HMCrackSpawner::frameUpdate() {
    IronSpecial* iron = spcScript.get();
    if (!iron || !answer(*this, iron->SpawnCrack, whatToSpawn, "HMCrackSpawner")) return;
    TestShake::boomShakeOn = true;
    spawning::boomSound();
}
