// Does one thing a moment after its object appears, then removes its object: the scene's way
// of saying "once the fighters have left the stage, start the next battle".
#pragma once
#include <functional>

#include "platform/Component.h"
#include "platform/Sequence.h"

class DelayedAction : public fc::Component {
public:
    float delay = 0.5f;             // seconds of scaled time
    std::function<void()> action;   // what to do; nothing when empty

    void beforeFirstFrame() override;

private:
    fc::Sequence Waiting();
};
