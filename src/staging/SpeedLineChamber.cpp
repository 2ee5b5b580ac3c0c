/*
 * Mirrors its active state in a class-wide flag and looks the light up again on each activation.
 */
#include "staging/SpeedLineChamber.h"

void SpeedLineChamber::becameActive() {
    SpeedLineIsTrue = true;
    mainLight = MainLight ? MainLight->getComponent<fc::Light>() : nullptr;
}

void SpeedLineChamber::becameInactive() { SpeedLineIsTrue = false; }
