// The insect special's dragon.
#pragma once
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

class InsectBotSpecial;

class InsectDragonSpawner : public fc::Component {
public:
    fc::TemplateRef whatToSpawn = nullptr;
    fc::Ref<InsectBotSpecial> spcScript;
    bool TestSpawn = false;   // working field, not used by the behaviour
    void becameActive() override;
    void frameUpdate() override;
};
