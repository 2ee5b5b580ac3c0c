// Removes its own object a short while after each activation.
#pragma once
#include "platform/Component.h"
#include "platform/Sequence.h"

class AutoDestruct : public fc::Component {
public:
    float timer = 0.8f;   // seconds of scaled time
    void becameActive() override;

private:
    fc::Sequence Waiting();
};
