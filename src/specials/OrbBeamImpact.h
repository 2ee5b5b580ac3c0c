// The orb beam's impact, one at a time.
#pragma once
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

class OrbSpecial;

class OrbBeamImpact : public fc::Component {
public:
    fc::TemplateRef whatToSpawn = nullptr;
    fc::Ref<OrbSpecial> spcScript;
    void becameActive() override;
    void frameUpdate() override;
};
