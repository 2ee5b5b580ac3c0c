#include "battle/PlayerTurnScript.h"

#include "battle/PlayerScript.h"

PlayerTurnScript::CuePattern PlayerTurnScript::cuePattern(int drawn) { return {}; }
void PlayerTurnScript::beforeFirstFrame() {}
void PlayerTurnScript::frameUpdate() {}
void PlayerTurnScript::PuchingButton() {}
void PlayerTurnScript::KickingButton() {}
void PlayerTurnScript::EnergyButton() {}
void PlayerTurnScript::CombinationAttackScreen() {}
void PlayerTurnScript::CombinationDefenseScreen() {}
void PlayerTurnScript::CombinationSpecialScreen() {}
void PlayerTurnScript::RemoveAllActiveCue() {}
void PlayerTurnScript::BadAttack() {}
void PlayerTurnScript::GameJustStart() {}
void PlayerTurnScript::GoToPlayerSpecial() {}
void PlayerTurnScript::Restart3ButtonPlay() {}
