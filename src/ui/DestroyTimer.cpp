/*
 * Activation starts a wait, and its end destroys the object.
 */
#include "ui/DestroyTimer.h"

#include "platform/GameObject.h"

void DestroyTimer::becameActive() { startSequence(Waiting()); }

fc::Sequence DestroyTimer::Waiting() {
    co_await fc::waitSeconds(timer);
    gameObject().destroy();
}
