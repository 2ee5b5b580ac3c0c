// Shrinks its width from 0 to -1 (mirrored) at 0.8 per second.
#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"

class BlowingUpParticles : public fc::Component {
public:
    fc::Ref<fc::GameObject> matTrans;   // its own object
    float reducedScale = 0;             // width scale; 0 on each activation, down to -1
    void becameActive() override;
    void frameUpdate() override;
};
