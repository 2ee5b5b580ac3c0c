#include "staging/CamShaker.h"

void CamShaker::becameActive() {}
void CamShaker::frameUpdate() {}
void CamShaker::becameInactive() {}
