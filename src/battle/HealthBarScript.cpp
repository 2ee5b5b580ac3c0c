#include "battle/HealthBarScript.h"

void HealthBarScript::becameActive() {}
void HealthBarScript::afterFrameUpdate() {}
