// The ground special's cracks, and its impact with the impact's projectile 0.4 s later.
#pragma once
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Sequence.h"
#include "platform/Templates.h"

class GingaSpecial;

class GingaCracks : public fc::Component {
public:
    fc::TemplateRef whatToSpawn = nullptr;        // the cracks
    fc::TemplateRef impactObject = nullptr;       // the impact
    fc::TemplateRef ProjectileOBJECT = nullptr;   // the impact's projectile, 0.4 s later
    fc::Ref<GingaSpecial> GSScript;
    void becameActive() override;
    void frameUpdate() override;

private:
    fc::Sequence projectileSoon();
};
