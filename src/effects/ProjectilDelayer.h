// Shows a part of an effect a moment after the effect itself is shown: 0.04 second and two
// ends of frame later.
#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Sequence.h"

class ProjectilDelayer : public fc::Component {
public:
    fc::Ref<fc::GameObject> whatToHide;   // the part it shows (scene data)

    // lifecycle
    void becameActive() override;

private:
    fc::Sequence showLater();
};
