/*
 * Reads BonusCase once per showing: a later change waits for the next one, and a value outside 0
 * to 2 hides all three.
 */
#include "battle/DamCaseScript.h"

#include "battle/PlayerStat.h"

void DamCaseScript::becameActive() {
    const int bonusCase = PlayerStat::BonusCase;
    damCaseNeu->setActive(bonusCase == 0);
    damCaseUp->setActive(bonusCase == 1);
    damCaseDown->setActive(bonusCase == 2);
}
