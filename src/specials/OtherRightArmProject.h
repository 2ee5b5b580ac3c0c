// The hell special's smashes from the right fist (the first and the second).
#pragma once
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

class HellSpecialScript;

class OtherRightArmProject : public fc::Component {
public:
    fc::TemplateRef whatToSpawn = nullptr;
    fc::TemplateRef whatToSpawn2 = nullptr;
    fc::Ref<HellSpecialScript> HSScript;
    void becameActive() override;
    void frameUpdate() override;
};
