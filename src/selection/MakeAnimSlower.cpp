/*
 * Sets both fighters' animation speed to 0.5 on activation and to 1 on deactivation, whatever it
 * was before.
 */
#include "selection/MakeAnimSlower.h"

#include "battle/PlayerTurnScript.h"
#include "selection/FighterAnimSpeed.h"

void MakeAnimSlower::becameActive() {
    setFighterAnimSpeed(PlayerTurnScript::enemyAnim, 0.5f);
    setFighterAnimSpeed(PlayerTurnScript::mainAnim, 0.5f);
}

void MakeAnimSlower::becameInactive() {
    setFighterAnimSpeed(PlayerTurnScript::enemyAnim, 1);
    setFighterAnimSpeed(PlayerTurnScript::mainAnim, 1);
}
