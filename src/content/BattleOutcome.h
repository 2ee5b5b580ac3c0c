// How the battle stands, read from the battle's own fields in one place: the runners, the
// autoplayer and tests ask this instead of decoding `gameResult` and friends themselves.
#pragma once

namespace content {

enum class BattleOutcome {
    Running,   // no result screen yet (also before the first battle)
    Won,       // the result screen is up and the player did not lose
    Lost,      // the result screen is up after a loss
};

[[nodiscard]] BattleOutcome battleOutcome();

}   // namespace content
