#include "effects/LeftArmSpawner.h"

#include "app/SoundManager.h"
#include "battle/PlayerScript.h"
#include "effects/ProjectileScript.h"
#include "platform/Log.h"
#include "platform/World.h"

void LeftArmSpawner::becameActive() {
    playerstat = getComponentInParent<PlayerScript>();
}

void LeftArmSpawner::frameUpdate() {
    if (!playerstat->exeLeft) return;
    if (whatToSpawn) world().instantiateAt(whatToSpawn->name, transform().position(), playerstat->x, &gameObject());
    else fc::contentFault("LeftArmSpawner on \"" + gameObject().name + "\" has no projectile to spawn");
    SoundManager::projectileSoundOn = true;
    SoundManager::SoundPlay = true;
    ProjectileScript::ProjectileStatusNumber = playerstat->statusIs;
    playerstat->exeLeft = false;
}
