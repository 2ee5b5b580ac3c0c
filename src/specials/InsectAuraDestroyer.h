// Goes while the insect special's destroyInsectAura is up.
#pragma once
#include "platform/Component.h"

class InsectAuraDestroyer : public fc::Component {
public:
    void frameUpdate() override;
};
