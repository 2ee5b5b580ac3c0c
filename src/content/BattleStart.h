// Starting a battle straight away, without the selection screens: sets the picks and raises the
// requests the partner and mission screens raise (spawners, enemy count, stage, intro camera).
// Used by `--battle`, the autoplayer and tests until those screens exist.
#pragma once
#include <vector>

namespace content {

// picks: MAIN, PARTNER, ENEMY1[, ENEMY2] pick numbers (0..34), already checked.
void requestBattle(const std::vector<int>& picks);

// The same battle again, as the play-again button asks: the ended battle is left through the
// menu return (fighters and stage leave, the bars and shields close), and once they have gone the
// last battle's picks are requested again. Nothing happens before a first battle.
void restartBattle();

// The next battle after a card draw, while the partner and mission screens are not in the scene:
// the main hero and partner the draw left in the picks, against the last battle's enemies.
// Nothing happens before a first battle.
void continueAfterDraw();

}  // namespace content
