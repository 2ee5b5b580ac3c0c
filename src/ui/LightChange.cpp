/*
 * Each activation turns the shared light, at once or after delayTime, while a second sequence
 * rechecks its rotation once.
 */
#include "ui/LightChange.h"

namespace {
constexpr float kCheckDelay = 0.3f;   // seconds after activation
}

void LightChange::turnLight(fc::GameObject& light, fc::Light& brightness, const fc::GameObject& toward,
                            float intensity) {
    light.transform().setRotation(toward.transform().rotation());
    brightness.intensity = intensity;
}

// Compares rotations exactly and ignores brightness, so a changed intensity alone brings no second
// turn.
bool LightChange::pointsElsewhere(const fc::GameObject& light, const fc::GameObject& toward) {
    return light.transform().rotation() != toward.transform().rotation();
}

void LightChange::created() {
    lightPlace = DirectionalLight.get();
    Xintensity = DirectionalLight->getComponent<fc::Light>();
}

void LightChange::becameActive() {
    if (delayTime != 0) startSequence(delayedTurn());
    else turn();
    // Runs beside delayedTurn(), so its wait counts from activation, not from the turn.
    startSequence(check());
}

void LightChange::turn() { turnLight(*lightPlace, *Xintensity, *B, IntensityChange); }

fc::Sequence LightChange::delayedTurn() {
    co_await fc::waitSeconds(delayTime);
    turn();
}

fc::Sequence LightChange::check() {
    co_await fc::waitSeconds(kCheckDelay);
    // Activity is tested after the wait, so a set-up switched off meanwhile leaves the light
    // alone.
    if (gameObject().activeInHierarchy() && pointsElsewhere(*lightPlace, *B) && !nullifyThis) turn();
}
