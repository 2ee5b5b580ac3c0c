/*
 * Each frame polls the class-wide request; taking it starts a sequence that destroys the object.
 */
#include "viewer/ViewerStageScript.h"

#include "platform/GameObject.h"

void ViewerStageScript::frameUpdate() {
    if (!fc::takeRequest(ViewerStageDestroyer)) return;
    startSequence(removeStage());
}

fc::Sequence ViewerStageScript::removeStage() {
    co_await fc::endOfFrame();
    gameObject().destroy();
}
