/*
 * Starts a single wait before the first frame, then runs the action and destroys the object.
 */
#include "ui/DelayedAction.h"

#include "platform/GameObject.h"

void DelayedAction::beforeFirstFrame() { startSequence(Waiting()); }

fc::Sequence DelayedAction::Waiting() {
    co_await fc::waitSeconds(delay);
    // Calling an empty std::function would throw, hence the test.
    if (action) action();
    gameObject().destroy();
}
