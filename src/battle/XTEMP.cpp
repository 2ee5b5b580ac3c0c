/*
 * Polls class-wide request flags once a frame and spawns the matching effect as a child of this
 * object.
 */
#include "battle/XTEMP.h"

#include <string>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/World.h"

void XTEMP::frameUpdate() {
    if (fc::takeRequest(highEnemyHit)) spawn(highHitPrefab, "highHitPrefab");
    if (fc::takeRequest(enemyBlock)) spawn(blockedPrefab, "blockedPrefab");
    if (fc::takeRequest(specialEnemyHit)) spawn(specialHitPrefab, "specialHitPrefab");
    if (fc::takeRequest(SparksOn)) spawn(SparksPrefab, "SparksPrefab");
    // Tested after the other requests, which is what delays the burst by a frame; specialEnemyHit
    // is not part of it.
    if (fc::takeRequest(testAll)) {
        // the burst shows next frame, one of each
        highEnemyHit = true;
        enemyBlock = true;
        SparksOn = true;
    }
}

void XTEMP::spawn(fc::TemplateRef effect, const char* field) {
    // The request is already cleared by now, so a missing template logs one fault per request
    // instead of one per frame.
    if (!effect) {
        world().log().contentFault("XTEMP on \"" + gameObject().name + "\" has no " + field);
        return;
    }
    world().instantiate(effect->name, &gameObject());
}
