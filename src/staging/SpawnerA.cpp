#include "staging/SpawnerA.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Request.h"
#include "platform/World.h"
#include "signals/SelectionPicks.h"

void SpawnerA::frameUpdate() {
    if (!fc::takeRequest(spawningMainChar)) return;
    charPrefab = SelectionPicks::mainChar;
    // The y part is set outright and the engine normalises: the hero ends up facing the enemy
    // whatever way the container itself is turned about y.
    constexpr float kFacingY = 180.0f;   // outweighs the other parts, so it is nearly a half turn
    const fc::Quat own = transform().rotation();
    rotationXX = fc::Quat(own.w, own.x, kFacingY, own.z);
    if (charPrefab)
        world().instantiateAt(charPrefab->name, transform().position(), glm::normalize(rotationXX), &gameObject());
    else world().log().contentFault("SpawnerA on " + gameObject().name + ": no main hero template to spawn");
}
