// A short slow-motion moment each time its object is shown: the game runs at half speed for
// `waitTime` seconds of game time, then at full speed again.
#pragma once
#include "platform/Component.h"
#include "platform/Sequence.h"

class TimeSlowScript : public fc::Component {
public:
    float waitTime = 0.2f;   // seconds of game time (twice that of real time)

    void becameActive() override;
    void becameInactive() override;

private:
    fc::Sequence Slowing();
    bool slowing_ = false;   // this object's slow motion is under way
};
