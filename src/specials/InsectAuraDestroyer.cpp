/*
 * Destroys its own object on the first update that finds destroyInsectAura up.
 */
#include "specials/InsectAuraDestroyer.h"

#include "platform/GameObject.h"
#include "specials/InsectBotSpecial.h"

void InsectAuraDestroyer::frameUpdate() {
    if (InsectBotSpecial::destroyInsectAura) gameObject().destroy();
}
