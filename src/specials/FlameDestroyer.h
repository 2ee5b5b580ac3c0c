// Goes while the ground special among its parents raises destroyingFlames.
#pragma once
#include "platform/Component.h"
#include "platform/Handle.h"

class GingaSpecial;

class FlameDestroyer : public fc::Component {
public:
    fc::Ref<GingaSpecial> GSScript;
    void becameActive() override;
    void frameUpdate() override;
};
