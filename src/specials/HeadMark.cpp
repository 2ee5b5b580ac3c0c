/*
 * Answers SpawnQuestionMark with one spawn, then clears it, since a flag left up would spawn a
 * mark every frame.
 */
#include "specials/HeadMark.h"

#include "effects/Spawning.h"
#include "specials/ParkerSpecialScript.h"

void HeadMark::frameUpdate() {
    ParkerSpecialScript* parker = SpecialScript.get();
    if (!parker || !parker->SpawnQuestionMark) return;
    spawning::atOrigin(*this, whatToSpawn, "HeadMark");
    parker->SpawnQuestionMark = false;
}
