/*
 * Finds the special among its parents on activation, then polls destroyingFlames; without a
 * special the flame stays.
 */
#include "specials/FlameDestroyer.h"

#include "platform/GameObject.h"
#include "specials/GingaSpecial.h"

void FlameDestroyer::becameActive() { GSScript = getComponentInParent<GingaSpecial>(); }

void FlameDestroyer::frameUpdate() {
    if (GingaSpecial* ginga = GSScript.get(); ginga && ginga->destroyingFlames) gameObject().destroy();
}
