#include "battle/DamCaseScript.h"

void DamCaseScript::becameActive() {}
