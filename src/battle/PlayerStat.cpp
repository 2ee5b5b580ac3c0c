#include "battle/PlayerStat.h"

#include "battle/PlayerScript.h"
#include "platform/Operations.h"

static const fc::OperationTable<PlayerStat> kOperations{
    {"getReaction", &PlayerStat::getReaction},
};

void PlayerStat::becameActive() {}
void PlayerStat::frameUpdate() {}
void PlayerStat::getReaction() {}
void PlayerStat::BonusCalculation() {}
void PlayerStat::publishEnemyValues() {}
fc::Sequence PlayerStat::retrieveStat() { co_return; }
fc::Sequence PlayerStat::reactionSequence() { co_return; }
fc::Sequence PlayerStat::actualReaction() { co_return; }
