// Removes its own object a while after each activation, and at once whenever it is hidden:
// such an object is never merely inactive.
#pragma once
#include "platform/Component.h"
#include "platform/Sequence.h"

class ObjectDestroyer : public fc::Component {
public:
    float timer = 1.5f;   // seconds of scaled time
    void becameActive() override;
    void becameInactive() override;

private:
    fc::Sequence Waiting();
};
