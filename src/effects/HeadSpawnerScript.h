// The heal effect over the main hero's head: each time it is switched on it creates its effect
// as a child, and switches itself off again 3.5 seconds later (the effect removes itself).
#pragma once
#include "platform/Component.h"
#include "platform/Sequence.h"
#include "platform/Templates.h"

class HeadSpawnerScript : public fc::Component {
public:
    fc::TemplateRef Children = nullptr;   // the effect (scene data)
    static constexpr float kShownSeconds = 3.5f;
    float TimeLast = kShownSeconds;   // seconds it stays switched on

    // lifecycle
    void becameActive() override;

private:
    fc::Sequence switchOffLater();
};
