// Hides its own object a while after each activation; it stays in the scene and can be shown
// again, which starts a new lifetime.
#pragma once
#include "platform/Component.h"
#include "platform/Sequence.h"

class SpawnedDestroyer : public fc::Component {
public:
    float timer = 1.5f;   // seconds of scaled time
    void becameActive() override;

private:
    fc::Sequence Waiting();
};
