// The hell special's smashes from the left fist (the first and the second).
#pragma once
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

class HellSpecialScript;

class OtherLeftArmSpawner : public fc::Component {
public:
    fc::TemplateRef whatToSpawn = nullptr;    // the first smash
    fc::TemplateRef whatToSpawn2 = nullptr;   // the second smash
    fc::Ref<HellSpecialScript> HSScript;
    void becameActive() override;
    void frameUpdate() override;
};
