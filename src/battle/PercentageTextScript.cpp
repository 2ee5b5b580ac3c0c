#include "battle/PercentageTextScript.h"

void PercentageTextScript::becameActive() {}
