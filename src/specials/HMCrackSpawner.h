// The iron special's ground crack, with a shake.
#pragma once
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

class IronSpecial;

class HMCrackSpawner : public fc::Component {
public:
    fc::TemplateRef whatToSpawn = nullptr;
    fc::Ref<IronSpecial> spcScript;
    void becameActive() override;
    void frameUpdate() override;
};
