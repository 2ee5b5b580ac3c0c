// The orb special's second impact.
#pragma once
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

class OrbSpecial;

class ImpactSpawner : public fc::Component {
public:
    fc::TemplateRef whatToSpawn = nullptr;
    // Looked up among the ancestors whenever the component becomes active; while it is empty,
    // frameUpdate() does nothing.
    fc::Ref<OrbSpecial> spcScript;
    void becameActive() override;
    void frameUpdate() override;
};
