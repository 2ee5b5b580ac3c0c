// Over the main hero in battle: when a special move revives the hero, it switches on the head
// effect spawner below it (the heal glow over the head).
#pragma once
#include "platform/ClassWide.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "signals/MainCharLocatorFields.h"

class HeadSpawnerScript;

class MainCharLocator : public fc::Component, public MainCharLocatorFields {
public:
    fc::Ref<HeadSpawnerScript> HS;   // the head effect spawner among its children

    // lifecycle
    void frameUpdate() override;
};
