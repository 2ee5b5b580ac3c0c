/*
 * While its object is active the shared light has B's direction and IntensityChange; deactivation
 * sets A's direction and IntensityBack at once, without delayTime.
 */
#include "ui/LightChangeViewerCam.h"

#include "ui/LightChange.h"

namespace {
constexpr float kCheckDelay = 0.3f;   // seconds after activation
}

void LightChangeViewerCam::created() {
    lightPlace = DirectionalLight.get();
    Xintensity = DirectionalLight->getComponent<fc::Light>();
}

void LightChangeViewerCam::becameActive() {
    if (delayTime != 0) startSequence(delayedTurn());
    else turn();
    startSequence(check());
}

void LightChangeViewerCam::becameInactive() { LightChange::turnLight(*lightPlace, *Xintensity, *A, IntensityBack); }

void LightChangeViewerCam::turn() { LightChange::turnLight(*lightPlace, *Xintensity, *B, IntensityChange); }

fc::Sequence LightChangeViewerCam::delayedTurn() {
    co_await fc::waitSeconds(delayTime);
    turn();
}

fc::Sequence LightChangeViewerCam::check() {
    co_await fc::waitSeconds(kCheckDelay);
    // The nullifyThis tested here is this class's own flag, so raising the one in LightChange does
    // not skip this check.
    if (gameObject().activeInHierarchy() && LightChange::pointsElsewhere(*lightPlace, *B) && !nullifyThis) turn();
}
