#include "viewer/ViewerStageSpawner.h"

#include "battle/XTEMP.h"
#include "viewer/SpawnTemplate.h"

void ViewerStageSpawner::frameUpdate() {
    if (!spawningViewerStage) return;
    viewer::spawnTemplate(StagePrefabX, gameObject(), "StagePrefabX");
    spawningViewerStage = false;
    if (testisfalse) {
        XTEMP::testAll = true;
        testisfalse = false;
    }
}
