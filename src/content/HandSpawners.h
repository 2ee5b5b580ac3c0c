// The throwing spawners on a fighter's fists: the energy attacks' throws come out of them.
#pragma once

namespace fc {
class GameObject;
}

namespace content {

// Puts the arm spawners on the fists ("FistL", "FistR") of character `pick` built under
// `character`, on the fists whose special arms do not throw themselves.
void addHandSpawners(fc::GameObject& character, int pick);

}   // namespace content
