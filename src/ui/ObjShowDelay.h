// Shows another object a moment after its own first frame; once per lifetime.
#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Sequence.h"

class ObjShowDelay : public fc::Component {
public:
    fc::Ref<fc::GameObject> showThis;   // the object to show
    float delayTime = 0.2f;             // seconds of scaled time

    void beforeFirstFrame() override;

private:
    fc::Sequence Waiting();
};
