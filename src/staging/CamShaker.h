// Shakes its camera around its rest position for 0.6 s on each hit of the main hero. A request
// during a shake continues that shake.
#pragma once
#include "platform/ClassWide.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "signals/CamShakerFields.h"

class CamShaker : public fc::Component, public CamShakerFields {
public:
    fc::Ref<fc::GameObject> cameraActive;   // own object (its transform shakes), taken at activation
    float powerShake = 0.7f;                // world units of the largest offset
    float slowDownAmount = 1;               // how fast the shake time runs out
    float initialDuration = 0.6f;           // seconds of shake time

    void becameActive() override;
    void frameUpdate() override;
    void becameInactive() override;

private:
    float duration = 0;
    fc::Vec3 startPos{0, 0, 0};
};
