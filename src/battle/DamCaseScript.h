// The type-advantage marker on the health bars: shows exactly one of advantage, disadvantage or
// neutral each time it is shown.
#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"

class DamCaseScript : public fc::Component {
public:
    // scene data
    fc::Ref<fc::GameObject> damCaseUp;     // advantage
    fc::Ref<fc::GameObject> damCaseDown;   // disadvantage
    fc::Ref<fc::GameObject> damCaseNeu;    // neutral

    void becameActive() override;
};
