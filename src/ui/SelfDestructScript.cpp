/*
 * Activation starts a sequence that waits waitTime seconds, then destroys the object.
 */
#include "ui/SelfDestructScript.h"

#include "platform/GameObject.h"

void SelfDestructScript::becameActive() { startSequence(Waiting()); }

fc::Sequence SelfDestructScript::Waiting() {
    co_await fc::waitSeconds(waitTime);
    gameObject().destroy();
}
