#include "staging/CameraStill.h"

void CameraStill::frameUpdate() {}
