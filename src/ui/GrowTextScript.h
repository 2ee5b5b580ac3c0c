// A widget whose width pulses between its own and a quarter more, restarting from its own width,
// growing, each time it is shown. The height never changes.
#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"

class GrowTextScript : public fc::Component {
public:
    bool upward = true;                    // the width is growing
    float xValue = 1;                      // current horizontal scale
    fc::Transform* ThisObject = nullptr;   // its own transform
    fc::Vec3 changeToThis{1, 1, 1};        // the scale applied next frame
    float zoomSpeed = 0.5f;                // horizontal scale change per second

    void becameActive() override;
    void frameUpdate() override;
};
