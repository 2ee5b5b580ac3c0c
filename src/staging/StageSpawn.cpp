#include "staging/StageSpawn.h"

#include "platform/Log.h"
#include "platform/World.h"

namespace {
// Where the stage stands while a view wants it closer: pulled back behind the fighters.
const fc::Vec3 kStageMovedBack{0, 0, -9};
const fc::Vec3 kStageHome{0, 0, 0};
}   // namespace

void StageSpawn::frameUpdate() {
    if (fc::takeRequest(spawningStage)) {
        if (StagePrefab.get())
            curStage = fc::Ref<fc::GameObject>(world().instantiate(StagePrefab.get()->name, &gameObject()));
        else world().log().contentFault("StageSpawn on " + gameObject().name + ": no stage template to spawn");
    }
    if (fc::GameObject* stage = curStage.get())
        stage->transform().setPosition(moveStage ? kStageMovedBack : kStageHome);
}
