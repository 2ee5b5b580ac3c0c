// On a bone of every character template (the hip): publishes the bone as the tracked position of
// the fighter's role, and carries the point a partner's tracker looks at.
#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Math.h"

class PlayerScript;

class BoneTrackerScript : public fc::Component {
public:
    fc::Vec3 thePos{0, 1, 0};               // world point a partner tracker looks at (template data)
    fc::Ref<fc::GameObject> posTransform;   // its own object, whose transform is published

    void becameActive() override;
    void frameUpdate() override;

private:
    fc::Ref<PlayerScript> charStatus;   // the fighter controller above the bone
};
