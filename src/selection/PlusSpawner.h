// Beside the countdown: shows a sign for the seconds a combo hit adds, each time one lands.
#pragma once
#include "platform/ClassWide.h"
#include "platform/Component.h"
#include "platform/Templates.h"
#include "signals/PlusSpawnerFields.h"

class PlusSpawner : public fc::Component, public PlusSpawnerFields {
public:
    fc::TemplateRef whatToSpawn = nullptr;   // the sign template

    // lifecycle
    void frameUpdate() override;
};
