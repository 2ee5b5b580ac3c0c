// Four stacked pictures that switch off one by one from the top, one step apart, and all come
// back together at the end of the cycle; the bottom one stays on throughout.
#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"

class Blink4Image : public fc::Component {
public:
    fc::Ref<fc::GameObject> top, below, below1, below2;   // the four pictures, top to bottom
    float blinkrateControl = 0.5f;                        // seconds between two pictures switching off
    float totalTime = 0;                                  // seconds of one cycle: 4 steps
    float timer = 0;                                      // seconds left in the cycle

    void becameActive() override;
    void frameUpdate() override;

private:
    void startCycle();
};
