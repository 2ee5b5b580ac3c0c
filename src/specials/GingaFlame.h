// The ground special's flames: one at a time while the request is up; each lowers it half a
// second later.
#pragma once
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Sequence.h"
#include "platform/Templates.h"

class GingaSpecial;

class GingaFlame : public fc::Component {
public:
    fc::TemplateRef whatToSpawn = nullptr;
    fc::Ref<GingaSpecial> GSScript;
    void becameActive() override;
    void frameUpdate() override;

private:
    fc::Sequence lowerSoon();
};
