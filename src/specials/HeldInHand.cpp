/*
 * Snaps once and then leaves the transform alone, so later hand movement carries the weapon.
 */
#include "specials/HeldInHand.h"

#include "platform/GameObject.h"
#include "specials/HandHold.h"

using hand_hold::snapIntoHand;

void HeldInHand::frameUpdate() {
    if (snapped) return;
    snapIntoHand(transform());
    snapped = true;
}
