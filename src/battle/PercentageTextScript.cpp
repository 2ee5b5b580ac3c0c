/*
 * Zeroes the shared mash count whenever its object becomes active.
 */
#include "battle/PercentageTextScript.h"

#include "battle/CombinationAttack.h"

void PercentageTextScript::becameActive() { CombinationAttack::mashedButtonNumber = 0; }
