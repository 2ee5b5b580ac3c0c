/*
 * Once delay has passed, the object is hidden first and action runs last.
 */
#include "ui/ShownAction.h"

#include "platform/GameObject.h"

void ShownAction::becameActive() { startSequence(Waiting()); }

fc::Sequence ShownAction::Waiting() {
    co_await fc::waitSeconds(delay);
    gameObject().setActive(false);
    if (action) action();
}
