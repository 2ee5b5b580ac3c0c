/*
 * Snaps the sword into the hand once, then polls GunDartSpecialScript::swordDestroy every frame
 * and destroys the object.
 */
#include "specials/GunSword.h"

#include "specials/GunDartSpecialScript.h"
#include "specials/HandHold.h"

using hand_hold::snapIntoHand;

void GunSword::frameUpdate() {
    if (!checkerS) {
        snapIntoHand(transform());
        checkerS = true;
    }
    if (GunDartSpecialScript::swordDestroy) gameObject().destroy();
}
