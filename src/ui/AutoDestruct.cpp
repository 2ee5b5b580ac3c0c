/*
 * Waits out a timer begun at activation, then destroys its own object.
 */
#include "ui/AutoDestruct.h"

#include "platform/GameObject.h"

void AutoDestruct::becameActive() { startSequence(Waiting()); }

fc::Sequence AutoDestruct::Waiting() {
    co_await fc::waitSeconds(timer);
    gameObject().destroy();
}
