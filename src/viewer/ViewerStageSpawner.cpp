/*
 * A taken request spawns the stage; the first such frame also sets the battle's testAll.
 */
#include "viewer/ViewerStageSpawner.h"

#include "battle/XTEMP.h"
#include "viewer/SpawnTemplate.h"

void ViewerStageSpawner::frameUpdate() {
    if (!fc::takeRequest(spawningViewerStage)) return;
    viewer::spawnTemplate(StagePrefabX, gameObject(), "StagePrefabX");
    if (fc::takeRequest(testisfalse)) XTEMP::testAll = true;
}
