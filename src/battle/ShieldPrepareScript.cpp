#include "battle/ShieldPrepareScript.h"

void ShieldPrepareScript::frameUpdate() {}
void ShieldPrepareScript::DefendScreenActiv() {}
float ShieldPrepareScript::tapWindowForLevel(int) { return 1.2f; }
float ShieldPrepareScript::slidingSpeedForLevel(int) { return 1800; }
