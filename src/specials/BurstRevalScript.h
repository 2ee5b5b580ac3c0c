// The fusion burst: goes once the fused dummy is no longer awaited, and pulses 3 s after it
// appears.
#pragma once
#include "platform/Component.h"
#include "platform/Sequence.h"

class BurstRevalScript : public fc::Component {
public:
    void becameActive() override;
    void frameUpdate() override;

private:
    fc::Sequence pulseLater();
};
