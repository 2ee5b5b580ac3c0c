/*
 * Holds the weapon at its parent's origin and turns each raised weaponShoot into one rocket at
 * gunMouth. The special and the weapon meet through two class-wide flags: weaponShoot is taken
 * here, weaponOn is only read.
 */
#include "specials/BazookaScript.h"

#include "platform/Log.h"
#include "platform/World.h"
#include "signals/SoundRequests.h"
#include "specials/GoreSpecialScript.h"

void BazookaScript::becameActive() {
    transform().localPosition = fc::Vec3(0);
    transform().localRotation = fc::Quat(1, 0, 0, 0);
    transform().localScale = fc::Vec3(1);
    goreScript = getComponentInParent<GoreSpecialScript>();
}

void BazookaScript::frameUpdate() {
    fc::Transform& t = transform();
    // Writes the pose back only when something has changed it since the last frame.
    if (t.localScale != fc::Vec3(1) || t.localPosition != fc::Vec3(0) || t.localRotation != fc::Quat(1, 0, 0, 0)) {
        t.localPosition = fc::Vec3(0);
        t.localRotation = fc::Quat(1, 0, 0, 0);
        t.localScale = fc::Vec3(1);
    }
    // one rocket per request, even in the frame the bazooka starts to go
    if (fc::takeRequest(GoreSpecialScript::weaponShoot)) {
        if (whatToSpawn) world().instantiate(whatToSpawn->name, gunMouth.get());
        else world().log().contentFault("BazookaScript on \"" + gameObject().name + "\" has no rocket");
        // Sounds even when no rocket is set, since the request has been taken by then.
        SoundRequests::play(SoundRequests::projectileSoundOn);
    }
    if (!GoreSpecialScript::weaponOn) removeSoon();
}

// Deactivation ends this weapon for good; it cannot be switched on again.
void BazookaScript::becameInactive() { gameObject().destroy(); }
