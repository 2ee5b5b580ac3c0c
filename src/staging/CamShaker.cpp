#include "staging/CamShaker.h"

#include "platform/World.h"

void CamShaker::becameActive() {
    cameraActive = &gameObject();
    startPos = cameraActive->transform().localPosition;
    duration = initialDuration;
    shakeOn = false;
}

void CamShaker::becameInactive() {
    shakeOn = false;
    duration = initialDuration;
    transform().localPosition = startPos;
}

void CamShaker::frameUpdate() {
    if (!shakeOn) return;
    // a request during a shake only keeps it going: the time left is not renewed
    if (duration > 0) {
        cameraActive->transform().localPosition = startPos + world().random().insideUnitSphere() * powerShake;
        duration -= world().deltaTime() * slowDownAmount;
    } else {
        shakeOn = false;
        duration = initialDuration;
        cameraActive->transform().localPosition = startPos;
    }
}
