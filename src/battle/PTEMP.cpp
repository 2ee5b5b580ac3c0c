#include "battle/PTEMP.h"

#include <string>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/World.h"

void PTEMP::frameUpdate() {
    if (highPlayerHit) {
        spawn(highHitPrefab, "highHitPrefab");
        highPlayerHit = false;
    }
    if (playerBlock) {
        spawn(blockedPrefab, "blockedPrefab");
        playerBlock = false;
    }
    if (specialPlayerHit) {
        spawn(specialHitPrefab, "specialHitPrefab");
        specialPlayerHit = false;
    }
}

void PTEMP::spawn(fc::TemplateRef effect, const char* field) {
    if (!effect) {
        fc::contentFault("PTEMP on \"" + gameObject().name + "\" has no " + field);
        return;
    }
    world().instantiate(effect->name, &gameObject());
}
