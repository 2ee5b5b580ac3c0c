/*
 * Freezes the enemy's animation and halves the other two while active, then sets all three to 1,
 * whatever speed they had before; the mesh flag is only raised.
 */
#include "selection/SlowerAnim2.h"

#include "battle/PlayerTurnScript.h"
#include "selection/FighterAnimSpeed.h"

void SlowerAnim2::becameActive() {
    setFighterAnimSpeed(PlayerTurnScript::enemyAnim, 0);
    setFighterAnimSpeed(PlayerTurnScript::mainAnim, 0.5f);
    setFighterAnimSpeed(PlayerTurnScript::partnerAnim, 0.5f);
    PlayerTurnScript::enemy1MeshDisabled = true;
}

void SlowerAnim2::becameInactive() {
    setFighterAnimSpeed(PlayerTurnScript::enemyAnim, 1);
    setFighterAnimSpeed(PlayerTurnScript::mainAnim, 1);
    setFighterAnimSpeed(PlayerTurnScript::partnerAnim, 1);
}
