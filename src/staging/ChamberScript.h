// Instantiates its content as a child on every activation.
#pragma once
#include "platform/Component.h"
#include "platform/Templates.h"

class ChamberScript : public fc::Component {
public:
    fc::TemplateRef whatToSpawn = nullptr;

    void becameActive() override;
};
