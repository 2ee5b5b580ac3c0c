#include "battle/XTEMP.h"

#include <string>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/World.h"

void XTEMP::frameUpdate() {
    if (highEnemyHit) {
        spawn(highHitPrefab, "highHitPrefab");
        highEnemyHit = false;
    }
    if (enemyBlock) {
        spawn(blockedPrefab, "blockedPrefab");
        enemyBlock = false;
    }
    if (specialEnemyHit) {
        spawn(specialHitPrefab, "specialHitPrefab");
        specialEnemyHit = false;
    }
    if (SparksOn) {
        spawn(SparksPrefab, "SparksPrefab");
        SparksOn = false;
    }
    if (testAll) {
        // the burst shows next frame, one of each
        highEnemyHit = true;
        enemyBlock = true;
        SparksOn = true;
        testAll = false;
    }
}

void XTEMP::spawn(fc::TemplateRef effect, const char* field) {
    if (!effect) {
        fc::contentFault("XTEMP on \"" + gameObject().name + "\" has no " + field);
        return;
    }
    world().instantiate(effect->name, &gameObject());
}
