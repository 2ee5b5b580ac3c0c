// The question mark over the plane special's head.
#pragma once
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

class ParkerSpecialScript;

class HeadMark : public fc::Component {
public:
    fc::TemplateRef whatToSpawn = nullptr;
    fc::Ref<ParkerSpecialScript> SpecialScript;   // the special (scene data)
    void frameUpdate() override;
};
