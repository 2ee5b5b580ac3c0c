/*
 * Puts the aura back on its parent's origin each frame until killAura destroys it.
 */
#include "specials/DetachedAura.h"

#include "platform/GameObject.h"

void DetachedAura::frameUpdate() {
    if (killAura) {
        gameObject().destroy();
        return;
    }
    transform().localPosition = fc::Vec3(0, 0, 0);
}
