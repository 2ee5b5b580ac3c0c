// An aura held at its anchor until its own killAura is raised.
#pragma once
#include "platform/Component.h"

class DetachedAura : public fc::Component {
public:
    bool killAura = false;   // request: remove this aura
    void frameUpdate() override;
};
