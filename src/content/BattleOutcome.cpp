/*
 * Reduces the battle scripts' static flags to one outcome, keeping no state.
 */
#include "content/BattleOutcome.h"

#include "battle/HealthBarScript.h"
#include "battle/PlayerTurnScript.h"

namespace content {

BattleOutcome battleOutcome() {
    if (!HealthBarScript::gameEnds) return BattleOutcome::Running;
    // Either sign alone makes a loss; Won is whatever remains.
    const bool lost = PlayerTurnScript::gameResult == GameResult::kLost || !PlayerTurnScript::gameNotOver;
    return lost ? BattleOutcome::Lost : BattleOutcome::Won;
}

}   // namespace content
