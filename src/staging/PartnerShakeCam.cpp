#include "staging/PartnerShakeCam.h"

void PartnerShakeCam::becameActive() {}
void PartnerShakeCam::frameUpdate() {}
void PartnerShakeCam::becameInactive() {}
