#include "battle/PlayerScript.h"

#include "battle/CharStatusScript.h"
#include "battle/PlayerStat.h"
#include "platform/Operations.h"

static const fc::OperationTable<PlayerScript> kOperations{
    {"StartTaunt", &PlayerScript::StartTaunt},
    {"endTaunt", &PlayerScript::endTaunt},
    {"EnemyAttack1", &PlayerScript::EnemyAttack1},
    {"EnemyAttack2", &PlayerScript::EnemyAttack2},
    {"EnemyAttack3", &PlayerScript::EnemyAttack3},
    {"endReaction", &PlayerScript::endReaction},
    {"checkPartner", &PlayerScript::checkPartner},
    {"endSpecialTaunt", &PlayerScript::endSpecialTaunt},
    {"endDie", &PlayerScript::endDie},
    {"AssistHit", &PlayerScript::AssistHit},
    {"EndAssist", &PlayerScript::EndAssist},
    {"LeftPro", &PlayerScript::LeftPro},
    {"RightPro", &PlayerScript::RightPro},
    {"RandomAh", &PlayerScript::RandomAh},
    {"RandomHowl", &PlayerScript::RandomHowl},
};

void PlayerScript::becameActive() {}
void PlayerScript::frameUpdate() {}
void PlayerScript::StartTaunt() {}
void PlayerScript::endTaunt() {}
void PlayerScript::EnemyAttack1() {}
void PlayerScript::EnemyAttack2() {}
void PlayerScript::EnemyAttack3() {}
void PlayerScript::endReaction() {}
void PlayerScript::checkPartner() {}
void PlayerScript::endSpecialTaunt() {}
void PlayerScript::endDie() {}
void PlayerScript::AssistHit() {}
void PlayerScript::EndAssist() {}
void PlayerScript::LeftPro() { exeLeft = true; }
void PlayerScript::RightPro() { exeRight = true; }
void PlayerScript::RandomAh() {}
void PlayerScript::RandomHowl() {}
fc::Sequence PlayerScript::GetStatusNumber() { co_return; }
fc::Sequence PlayerScript::DestroyingPartner() { co_return; }
fc::Sequence PlayerScript::HitCalculation() { co_return; }
fc::Sequence PlayerScript::endAssistSequence() { co_return; }
fc::Sequence PlayerScript::enemyAttackReaction() { co_return; }
