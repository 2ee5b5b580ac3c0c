// The throwing spawners on a fighter's fists: the energy attacks' throws come out of them.
#pragma once

namespace fc {
class GameObject;
}

namespace content {

// Puts the arm spawners on the fists ("FistL", "FistR") of a character built under `character`.
void addHandSpawners(fc::GameObject& character);

}  // namespace content
