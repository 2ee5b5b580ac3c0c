// The insect special's gun and sword.
#pragma once
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

class InsectBotSpecial;

class InsectWeaponSpawner : public fc::Component {
public:
    fc::TemplateRef Gun = nullptr;
    fc::TemplateRef Sword = nullptr;
    fc::Ref<InsectBotSpecial> spcScript;
    bool TestSpawn = false;   // working field, not used by the behaviour
    void becameActive() override;
    void frameUpdate() override;
};
