#include "staging/StageDestroy.h"

#include "platform/GameObject.h"
#include "signals/HealthBarFields.h"

void StageDestroy::frameUpdate() {
    if (HealthBarFields::DestroyPrefChar && !removing_) {
        removing_ = true;
        startSequence(removeStage());
    }
}

fc::Sequence StageDestroy::removeStage() {
    // The fighters leave on the same request; the stage goes a moment later so nobody is seen
    // standing in the void.
    constexpr float kAfterFightersSeconds = 0.2f;
    co_await fc::waitSeconds(kAfterFightersSeconds);
    co_await fc::endOfFrame();
    gameObject().destroy();
}
