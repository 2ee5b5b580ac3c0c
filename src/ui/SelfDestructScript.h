// Removes its own object a while after each activation (effect templates that have played).
#pragma once
#include "platform/Component.h"
#include "platform/Sequence.h"

class SelfDestructScript : public fc::Component {
public:
    float waitTime = 3.0f;   // seconds of scaled time
    void becameActive() override;

private:
    fc::Sequence Waiting();
};
