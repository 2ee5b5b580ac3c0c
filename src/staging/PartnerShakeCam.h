// Shakes its camera gently for 0.2 s on each hit of the partner.
#pragma once
#include "platform/ClassWide.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "signals/PartnerShakeCamFields.h"

class PartnerShakeCam : public fc::Component, public PartnerShakeCamFields {
public:
    fc::Ref<fc::GameObject> cameraActive;   // own object (its transform shakes), taken at activation
    float powerShake = 0.2f;
    float slowDownAmount = 3;
    float initialDuration = 0.6f;   // 0.6 / 3 = 0.2 s of shaking

    void becameActive() override;
    void frameUpdate() override;
    void becameInactive() override;

private:
    float duration = 0;
    fc::Vec3 startPos{0, 0, 0};
};
