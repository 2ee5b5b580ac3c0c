// Starting a battle straight away, past the selection screens (`--battle`, tests): sets the picks
// and raises the requests the partner and mission screens raise (spawners, enemy count, stage,
// intro camera). After the battle the game goes on through the screens as always.
#pragma once
#include <vector>

namespace fc {
class World;
}

namespace content {

// picks: MAIN, PARTNER, ENEMY1[, ENEMY2] pick numbers (0..34), already checked; the world is the
// one the authored scene was built in.
void requestBattle(fc::World& world, const std::vector<int>& picks);

}   // namespace content
