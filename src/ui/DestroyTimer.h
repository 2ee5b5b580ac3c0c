// Removes its own object a while after each activation.
#pragma once
#include "platform/Component.h"
#include "platform/Sequence.h"

class DestroyTimer : public fc::Component {
public:
    float timer = 5.0f;   // seconds of scaled time
    void becameActive() override;

private:
    fc::Sequence Waiting();
};
