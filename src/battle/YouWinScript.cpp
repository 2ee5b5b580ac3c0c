#include "battle/YouWinScript.h"

#include "platform/World.h"
#include "signals/SelectionPicks.h"

// The last win's card draw hid the banner as it ended (and a return to the menu does): every win
// says so again.
void YouWinScript::becameActive() {
    if (youWinText) youWinText->setActive(true);
}

void YouWinScript::frameUpdate() {
    if (timedSeq) return;
    timerToOptions -= world().deltaTime();
    if (timerToOptions <= 0) {
        // A watched rewarded video earns the two-card draw.
        const int watched = SelectionPicks::commercialWatched;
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
