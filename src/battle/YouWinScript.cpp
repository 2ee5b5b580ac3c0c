/*
 * Counts down by frame time, activates a panel once, then idles until deactivation rearms it.
 */
#include "battle/YouWinScript.h"

#include "platform/World.h"
#include "selection/CharSpaceScript.h"

void YouWinScript::frameUpdate() {
    if (timedSeq) return;
    timerToOptions -= world().deltaTime();
    if (timerToOptions <= 0) {
        // A watched rewarded video earns the two-card draw.
        const int watched = CharSpaceScript::commercialWatched;
        if (watched == 0) playerPick1->setActive(true);
        if (watched > 0) playerPick2->setActive(true);
        timedSeq = true;
    }
}

void YouWinScript::becameInactive() {
    // Reset on leaving, so the next opening waits the full delay again.
    timerToOptions = kOptionsDelay;
    timedSeq = false;
}
