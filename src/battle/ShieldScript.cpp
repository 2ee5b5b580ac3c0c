#include "battle/ShieldScript.h"

void ShieldScript::becameActive() {}
void ShieldScript::fixedStep() {}
