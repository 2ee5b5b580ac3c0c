// The plane special's right-arm blow.
#pragma once
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

class ParkerSpecialScript;

class PerkerRightArmPro : public fc::Component {
public:
    fc::TemplateRef whatToSpawn = nullptr;
    // Looked up again on each activation; while it is empty, frameUpdate returns early and no blow
    // is spawned.
    fc::Ref<ParkerSpecialScript> spcScript;
    void becameActive() override;
    void frameUpdate() override;
};
