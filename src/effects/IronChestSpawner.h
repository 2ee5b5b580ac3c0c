// Creates its template as a child on each activation.
#pragma once
#include "platform/Component.h"
#include "platform/Templates.h"

class IronChestSpawner : public fc::Component {
public:
    fc::TemplateRef whatToSpawn = nullptr;
    void becameActive() override;
};
