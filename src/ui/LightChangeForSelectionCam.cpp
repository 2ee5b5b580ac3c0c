#include "ui/LightChangeForSelectionCam.h"

#include "ui/LightChange.h"

namespace {
constexpr float kCheckDelay = 0.3f;       // seconds after activation
constexpr float kRearrangeEvery = 5.0f;   // seconds between two rearrange rounds
}   // namespace

void LightChangeForSelectionCam::created() {
    lightPlace = DirectionalLight.get();
    Xintensity = DirectionalLight->getComponent<fc::Light>();
}

void LightChangeForSelectionCam::becameActive() {
    if (delayTime != 0) startSequence(delayedTurn());
    else turn();
    startSequence(check());
}

void LightChangeForSelectionCam::afterFrameUpdate() {
    if (keepChecking) return;
    keepChecking = true;
    startSequence(rearrange());
}

// Switching the set-up off ends a rearrange round in its wait; without this the round would stay
// "under way" for good and the set-up, switched on again, would never rearrange the light again.
void LightChangeForSelectionCam::becameInactive() { keepChecking = false; }

void LightChangeForSelectionCam::turn() { LightChange::turnLight(*lightPlace, *Xintensity, *B, IntensityChange); }

fc::Sequence LightChangeForSelectionCam::delayedTurn() {
    co_await fc::waitSeconds(delayTime);
    turn();
}

fc::Sequence LightChangeForSelectionCam::check() {
    co_await fc::waitSeconds(kCheckDelay);
    if (gameObject().activeInHierarchy() && LightChange::pointsElsewhere(*lightPlace, *B) && !nullifyThis) turn();
}

fc::Sequence LightChangeForSelectionCam::rearrange() {
    // the viewer lights its own turntable while it is open
    if (!viewerCam->activeInHierarchy()) turn();
    co_await fc::waitSeconds(kRearrangeEvery);
    keepChecking = false;
}
