// On a container: each activation creates a fresh beam as its child, so every switch-on shows a
// new one and every switch-off clears it.
#pragma once
#include "platform/Component.h"
#include "platform/Templates.h"

class BeamSpawner : public fc::Component {
public:
    fc::TemplateRef whatToSpawn = nullptr;   // the effect created on each activation (scene data)

    // lifecycle
    void becameActive() override;
};
