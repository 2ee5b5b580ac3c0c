// A camera that follows a fighter: it closes in on the target plus an offset, keeps looking at
// the fighter's hip bone and is drawn back toward its parent mark.
#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Math.h"

class BoneTrackerScript;

class ChangerTargetCam : public fc::Component {
public:
    fc::Ref<fc::GameObject> target;   // the fighter container followed
    fc::Ref<fc::GameObject> parent;   // the mark the camera is drawn back to
    fc::Vec3 offset{0, 0, 0};         // from the target, world units

    void becameActive() override;
    void fixedStep() override;

private:
    float SmoothSpeed = 0.2f;   // share of the way closed per fixed step
    fc::Ref<BoneTrackerScript> hipBone;
    fc::Ref<fc::GameObject> hipBonePosition;   // the hip bone's object (its transform)
};
