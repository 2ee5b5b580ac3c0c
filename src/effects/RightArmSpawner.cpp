#include "effects/RightArmSpawner.h"

#include "app/SoundManager.h"
#include "battle/PlayerScript.h"
#include "effects/ProjectileScript.h"
#include "platform/Log.h"
#include "platform/World.h"

void RightArmSpawner::becameActive() {
    playerstat = getComponentInParent<PlayerScript>();
}

void RightArmSpawner::frameUpdate() {
    if (!playerstat->exeRight) return;
    if (whatToSpawn) world().instantiateAt(whatToSpawn->name, transform().position(), playerstat->x, &gameObject());
    else fc::contentFault("RightArmSpawner on \"" + gameObject().name + "\" has no projectile to spawn");
    SoundManager::projectileSoundOn = true;
    SoundManager::SoundPlay = true;
    ProjectileScript::ProjectileStatusNumber = playerstat->statusIs;
    playerstat->exeRight = false;
}
