/*
 * On activation the shared light takes B's direction and IntensityChange, at once or after
 * delayTime, and a second look follows 0.3 seconds after activation.
 */
#include "ui/LightChangeOverloader.h"

#include "ui/LightChange.h"

namespace {
constexpr float kCheckDelay = 0.3f;   // seconds after activation
}

void LightChangeOverloader::created() {
    lightPlace = DirectionalLight.get();
    Xintensity = DirectionalLight->getComponent<fc::Light>();
}

void LightChangeOverloader::becameActive() {
    if (delayTime != 0) startSequence(delayedTurn());
    else turn();
    startSequence(check());
    // This flag belongs to LightChange, not to this class, so the check below runs whatever its
    // value.
    LightChange::nullifyThis = true;
}

// Raised again on the way out too; nothing ever lowers it.
void LightChangeOverloader::becameInactive() { LightChange::nullifyThis = true; }

void LightChangeOverloader::turn() { LightChange::turnLight(*lightPlace, *Xintensity, *B, IntensityChange); }

fc::Sequence LightChangeOverloader::delayedTurn() {
    co_await fc::waitSeconds(delayTime);
    turn();
}

fc::Sequence LightChangeOverloader::check() {
    co_await fc::waitSeconds(kCheckDelay);
    // Repeats the turn only if something else has moved the light away from B meanwhile.
    if (gameObject().activeInHierarchy() && LightChange::pointsElsewhere(*lightPlace, *B)) turn();
}
