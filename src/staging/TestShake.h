// Shakes its camera for 0.2 s on the booms of special moves, beams, projectiles and cracks. It
// shakes around where the camera was when the shake was asked for, so it works on a moving camera.
#pragma once
#include "platform/ClassWide.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Sequence.h"

class TestShake : public fc::Component {
public:
    fc::Ref<fc::GameObject> cameraActive;   // own object (its transform shakes), taken at activation
    float powerShake = 0.2f;
    float slowDownAmount = 3;
    float initialDuration = 0.6f;

    static inline fc::ClassWide<bool> boomShakeOn{false};   // request: shake

    void becameActive() override;
    void frameUpdate() override;
    void becameInactive() override;

    [[nodiscard]] bool isShaking() const { return posAcquired; }
    [[nodiscard]] fc::Vec3 restPosition() const { return startPos; }

private:
    fc::Sequence capturePosition();

    float duration = 0;
    fc::Vec3 startPos{0, 0, 0};
    bool posAcquired = false;
    bool capturing = false;   // a capture is waiting for the end of the frame
};
