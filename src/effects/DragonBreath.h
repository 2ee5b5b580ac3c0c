// Creates the breath as a child on each activation.
#pragma once
#include "platform/Component.h"
#include "platform/Templates.h"

class DragonBreath : public fc::Component {
public:
    fc::TemplateRef Breath = nullptr;
    void becameActive() override;
};
