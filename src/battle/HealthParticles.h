// A short-lived effect that snaps onto its parent and removes itself after `timeSpan` seconds.
#pragma once
#include "platform/Component.h"

class HealthParticles : public fc::Component {
public:
    float timeSpan = 3;   // seconds the effect lives

    void becameActive() override;
    void frameUpdate() override;

private:
    float timeLeft = 0;
};
