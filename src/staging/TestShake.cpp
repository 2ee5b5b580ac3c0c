#include "staging/TestShake.h"

#include "platform/World.h"

void TestShake::becameActive() {
    cameraActive = &gameObject();
    duration = initialDuration;
    boomShakeOn = false;
    capturing = false;
}

void TestShake::becameInactive() {
    boomShakeOn = false;
    duration = initialDuration;
    transform().localPosition = startPos;
    posAcquired = false;
    capturing = false;
}

void TestShake::frameUpdate() {
    // the rest position is wherever the camera is when the boom comes, so a moving camera shakes too
    if (boomShakeOn && !capturing) startSequence(capturePosition());
    if (!posAcquired) return;
    if (duration > 0) {
        cameraActive->transform().localPosition = startPos + world().random().insideUnitSphere() * powerShake;
        duration -= world().deltaTime() * slowDownAmount;
    } else {
        posAcquired = false;
        duration = initialDuration;
        cameraActive->transform().localPosition = startPos;
    }
}

fc::Sequence TestShake::capturePosition() {
    capturing = true;
    // while a shake runs its rest position stays the one it started from
    if (!posAcquired) startPos = cameraActive->transform().localPosition;
    co_await fc::endOfFrame();
    posAcquired = true;
    boomShakeOn = false;
    capturing = false;
}
