/*
 * While the class-wide partnerShakeOn is set, places the object at random offsets around the local
 * position saved at activation, until the shake time runs out. Activation and deactivation both
 * drop a pending request and refill the time.
 */
#include "staging/PartnerShakeCam.h"

#include "platform/World.h"

void PartnerShakeCam::becameActive() {
    cameraActive = &gameObject();
    startPos = cameraActive->transform().localPosition;
    duration = initialDuration;
    partnerShakeOn = false;
}

void PartnerShakeCam::becameInactive() {
    partnerShakeOn = false;
    duration = initialDuration;
    // Without this, hiding mid-shake would make the next activation save a shifted position as the
    // rest position.
    transform().localPosition = startPos;
}

void PartnerShakeCam::frameUpdate() {
    if (!partnerShakeOn) return;
    // a request during a shake only keeps it going: the time left is not renewed
    if (duration > 0) {
        // Measured from startPos, not the current position, so offsets do not add up.
        cameraActive->transform().localPosition = startPos + world().random().insideUnitSphere() * powerShake;
        duration -= world().deltaTime() * slowDownAmount;
    } else {
        partnerShakeOn = false;
        duration = initialDuration;
        cameraActive->transform().localPosition = startPos;
    }
}
