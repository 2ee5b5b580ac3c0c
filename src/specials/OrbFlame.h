// The orb special's fire: one flame at a time while the request is up; each flame lowers it
// half a second later.
#pragma once
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Sequence.h"
#include "platform/Templates.h"

class OrbSpecial;

class OrbFlame : public fc::Component {
public:
    fc::TemplateRef whatToSpawn = nullptr;
    fc::Ref<OrbSpecial> spcScript;
    void becameActive() override;
    void frameUpdate() override;

private:
    fc::Sequence lowerSoon();
};
