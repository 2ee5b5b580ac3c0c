/*
 * Activation starts a wait of timer seconds that ends in deactivation.
 */
#include "ui/SpawnedDestroyer.h"

#include "platform/GameObject.h"

void SpawnedDestroyer::becameActive() { startSequence(Waiting()); }

fc::Sequence SpawnedDestroyer::Waiting() {
    co_await fc::waitSeconds(timer);
    gameObject().setActive(false);
}
