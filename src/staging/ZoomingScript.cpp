/*
 * Swaps two pictures by two countdowns that both run every frame, though only the shown picture's
 * one decides the swap.
 */
#include "staging/ZoomingScript.h"

#include "platform/World.h"

void ZoomingScript::frameUpdate() {
    blinkRate -= world().deltaTime();
    blinkRate2 -= world().deltaTime();
    if (firstUI) {
        picture1->setActive(true);
        picture2->setActive(false);
        if (blinkRate <= 0) {
            firstUI = false;
            // The idle countdown has been falling too; without this refill the pictures would swap
            // back on the next frame.
            blinkRate2 = blinkrateControl;
        }
    } else {
        picture1->setActive(false);
        picture2->setActive(true);
        if (blinkRate2 <= 0) {
            firstUI = true;
            blinkRate = blinkrateControl;
        }
    }
}
