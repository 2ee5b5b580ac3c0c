// The hell special's side cracks (the left or the right one).
#pragma once
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

class HellSpecialScript;

class GroundCrackSpawner : public fc::Component {
public:
    fc::TemplateRef whatToSpawn2 = nullptr;   // the crack
    bool isLeft = false;                      // the left one answers SideSmash1, the right SideSmash2
    fc::Ref<HellSpecialScript> HSScript;
    void becameActive() override;
    void frameUpdate() override;
};
