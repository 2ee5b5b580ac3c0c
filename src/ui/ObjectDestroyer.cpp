/*
 * Two paths end in the same destroy: the timer running out and deactivation.
 */
#include "ui/ObjectDestroyer.h"

#include "platform/GameObject.h"

void ObjectDestroyer::becameActive() { startSequence(Waiting()); }

fc::Sequence ObjectDestroyer::Waiting() {
    co_await fc::waitSeconds(timer);
    gameObject().destroy();
}

void ObjectDestroyer::becameInactive() { gameObject().destroy(); }
