#include "staging/ChangerTargetCam.h"

#include "platform/World.h"
#include "staging/BoneTrackerScript.h"

void ChangerTargetCam::becameActive() {
    hipBone = target->getComponentInChildren<BoneTrackerScript>();
    hipBonePosition = hipBone ? &hipBone->gameObject() : nullptr;
}

void ChangerTargetCam::fixedStep() {
    fc::Transform& self = transform();
    // close in on the fighter, keep its hips in the middle of the picture, and be drawn back home
    self.setPosition(fc::lerpClamped(self.position(), target->transform().position() + offset, SmoothSpeed));
    if (hipBonePosition) self.lookAt(hipBonePosition->transform().position());
    self.setPosition(fc::lerpClamped(self.position(), parent->transform().position(), 2 * world().deltaTime()));
}
