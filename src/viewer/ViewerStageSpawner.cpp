/*
 * Polls the spawn request each frame; the first spawn also raises EnemyHitRequests::testAll.
 */
#include "viewer/ViewerStageSpawner.h"

#include "signals/EnemyHitRequests.h"
#include "viewer/SpawnTemplate.h"

void ViewerStageSpawner::frameUpdate() {
    if (!fc::takeRequest(spawningViewerStage)) return;
    viewer::spawnTemplate(StagePrefabX, gameObject(), "StagePrefabX");
    if (fc::takeRequest(testisfalse)) EnemyHitRequests::testAll = true;
}
