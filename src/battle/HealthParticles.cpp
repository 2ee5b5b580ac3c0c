#include "battle/HealthParticles.h"

void HealthParticles::becameActive() {}
void HealthParticles::frameUpdate() {}
