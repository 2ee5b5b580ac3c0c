#include "staging/ChangerTargetCam.h"

void ChangerTargetCam::becameActive() {}
void ChangerTargetCam::fixedStep() {}
