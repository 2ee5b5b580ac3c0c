/*
 * Polls three independent class-wide flags, so one frame can spawn several effects.
 */
#include "battle/PTEMP.h"

#include <string>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/World.h"

void PTEMP::frameUpdate() {
    if (fc::takeRequest(highPlayerHit)) spawn(highHitPrefab, "highHitPrefab");
    if (fc::takeRequest(playerBlock)) spawn(blockedPrefab, "blockedPrefab");
    if (fc::takeRequest(specialPlayerHit)) spawn(specialHitPrefab, "specialHitPrefab");
}

void PTEMP::spawn(fc::TemplateRef effect, const char* field) {
    // The request is already taken here, so a missing template costs one log entry and the other
    // effects still spawn.
    if (!effect) {
        world().log().contentFault("PTEMP on \"" + gameObject().name + "\" has no " + field);
        return;
    }
    world().instantiate(effect->name, &gameObject());
}
