/*
 * Waits out delayTime in a sequence, then activates showThis.
 */
#include "ui/ObjShowDelay.h"

void ObjShowDelay::beforeFirstFrame() { startSequence(Waiting()); }

fc::Sequence ObjShowDelay::Waiting() {
    co_await fc::waitSeconds(delayTime);
    showThis->setActive(true);
}
