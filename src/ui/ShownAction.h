// Does one thing a moment after each time its object is shown, then hides its object again, so
// the same object can be shown again later. A screen that is not in the scene yet can stand
// behind it: "when the partner screen opens, start the next battle".
#pragma once
#include <functional>

#include "platform/Component.h"
#include "platform/Sequence.h"

class ShownAction : public fc::Component {
public:
    float delay = 0.5f;             // seconds of scaled time after the object is shown
    std::function<void()> action;   // what to do; nothing when empty

    void becameActive() override;

private:
    fc::Sequence Waiting();
};
