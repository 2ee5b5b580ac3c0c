/*
 * Turns each block request into one spawned effect.
 */
#include "battle/P2TEMP.h"

#include <string>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/World.h"

void P2TEMP::frameUpdate() {
    // Taken before the template check, so a missing template logs once per request, not every
    // frame.
    if (!fc::takeRequest(partnerBlock)) return;
    if (!blockedPrefab) {
        world().log().contentFault("P2TEMP on \"" + gameObject().name + "\" has no blockedPrefab");
        return;
    }
    world().instantiate(blockedPrefab->name, &gameObject());
}
