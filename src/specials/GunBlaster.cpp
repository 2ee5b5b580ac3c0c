/*
 * Copies two class-wide flags of GunDartSpecialScript onto the blaster's children every frame,
 * after a single snap into the hand.
 */
#include "specials/GunBlaster.h"

#include "specials/GunDartSpecialScript.h"
#include "specials/HandHold.h"

using hand_hold::snapIntoHand;

void GunBlaster::frameUpdate() {
    if (!doneCheck) {
        snapIntoHand(transform());
        doneCheck = true;
    }
    RayPlace->setActive(GunDartSpecialScript::rayOn);
    BeamPlace->setActive(GunDartSpecialScript::beamOn);
    if (GunDartSpecialScript::blasterDestroy) gameObject().destroy();
}
