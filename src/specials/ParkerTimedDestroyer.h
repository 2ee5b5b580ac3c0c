// Goes while the planes special among its parents raises DestroyPlanes.
#pragma once
#include "platform/Component.h"
#include "platform/Handle.h"

class ParkerSpecialScript;

class ParkerTimedDestroyer : public fc::Component {
public:
    fc::Ref<ParkerSpecialScript> spcScript;
    void becameActive() override;
    void frameUpdate() override;
};
