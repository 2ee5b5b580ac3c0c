// Turns its object to look at the point the partner's bone tracker names, while switched on.
#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Math.h"

class BoneTrackerScript;

class PartnerTrackingScript : public fc::Component {
public:
    fc::Ref<fc::GameObject> TargetContainer;   // the container whose fighter is watched
    bool turnOn = false;

    void frameUpdate() override;

private:
    fc::Ref<BoneTrackerScript> charPos;
    fc::Vec3 ThePosition{0, 0, 0};
};
