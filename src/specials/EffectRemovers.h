// Effects that remove themselves when the special asks, or that keep to their anchor.
//
//   InsectAuraDestroyer   goes while the insect special's destroyInsectAura is up
//   ParkerTimedDestroyer  goes while the planes special among its parents raises DestroyPlanes
//   FlameDestroyer        goes while the ground special among its parents raises destroyingFlames
//   DetachedAura          an aura held at its anchor until its own killAura is raised
//   DestroySpaceParticle  goes with its object's deactivation, and asks the selection dummies to go
//   BurstRevalScript      the fusion burst: goes once the fused dummy is no longer awaited, and
//                         pulses 3 s after it appears
#pragma once
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Sequence.h"

class ParkerSpecialScript;
class GingaSpecial;

class InsectAuraDestroyer : public fc::Component {
public:
    void frameUpdate() override;
};

class ParkerTimedDestroyer : public fc::Component {
public:
    fc::Ref<ParkerSpecialScript> spcScript;
    void becameActive() override;
    void frameUpdate() override;
};

class FlameDestroyer : public fc::Component {
public:
    fc::Ref<GingaSpecial> GSScript;
    void becameActive() override;
    void frameUpdate() override;
};

class DetachedAura : public fc::Component {
public:
    bool killAura = false;   // request: remove this aura
    void frameUpdate() override;
};

class BurstRevalScript : public fc::Component {
public:
    void becameActive() override;
    void frameUpdate() override;

private:
    fc::Sequence pulseLater();
};

class DestroySpaceParticle : public fc::Component {
public:
    void becameInactive() override;
};
