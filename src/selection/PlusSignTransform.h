// On the added-time sign: its moving part rises to the target at 120 units a second, and the sign
// removes itself on arrival.
#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Math.h"

class PlusSignTransform : public fc::Component {
public:
    fc::Ref<fc::GameObject> firstPosition;    // the moving part
    fc::Ref<fc::GameObject> destinationPos;   // where it goes
    fc::Vec3 tempLoc{0};                      // the moving position
    fc::Vec3 locBPos{0};                      // the target's last position

    // lifecycle
    void beforeFirstFrame() override;
    void frameUpdate() override;

private:
    fc::Ref<fc::GameObject> locA;   // whose transforms move and lead
    fc::Ref<fc::GameObject> locB;
    float stepSpeed = 60;   // half the rise speed, units per second
};
