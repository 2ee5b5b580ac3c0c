#include "staging/SpeedLineChamber.h"

void SpeedLineChamber::becameActive() {}
void SpeedLineChamber::becameInactive() {}
