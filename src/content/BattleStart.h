// Starting a battle straight away, without the selection screens: sets the picks and raises the
// requests the partner and mission screens raise (spawners, enemy count, stage, intro camera).
// Used by `--battle`, the autoplayer and tests until those screens exist.
#pragma once
#include <vector>

namespace content {

// picks: MAIN, PARTNER, ENEMY1[, ENEMY2] pick numbers (0..34), already checked.
void requestBattle(const std::vector<int>& picks);

}  // namespace content
