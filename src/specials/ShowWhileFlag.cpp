/*
 * Copies a class-wide flag onto an object, calling setActive only on a change.
 */
#include "specials/ShowWhileFlag.h"

void ShowWhileFlag::frameUpdate() {
    fc::GameObject* o = show.get();
    if (!o || !flag) return;
    const bool up = flag->get();
    if (o->activeSelf() != up) o->setActive(up);
}
