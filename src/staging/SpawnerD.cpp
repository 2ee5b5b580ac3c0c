/*
 * On a pending request, builds the second enemy under this container from the class-wide template
 * and hands the instance on through SelectionPicks.
 */
#include "staging/SpawnerD.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Request.h"
#include "platform/World.h"
#include "signals/SelectionPicks.h"

void SpawnerD::frameUpdate() {
    if (!fc::takeRequest(spawningEnemy2)) return;
    const fc::Quat own = transform().rotation();
    // Zeroing y drops the container's turn about y: (0.71, 0, 0.71, 0) normalises to (1, 0, 0, 0).
    rotationXX = fc::Quat(own.w, own.x, 0.0f, own.z);
    if (spawnEnemy2.get()) {
        fc::GameObject* enemy = world().instantiateAt(spawnEnemy2.get()->name, transform().position(),
                                                      glm::normalize(rotationXX), &gameObject());
        SelectionPicks::enemy2Char = fc::Ref<fc::GameObject>(enemy);
    } else {
        // Here enemy2Char keeps its earlier value.
        world().log().contentFault("SpawnerD on " + gameObject().name + ": no second enemy template to spawn");
    }
}
