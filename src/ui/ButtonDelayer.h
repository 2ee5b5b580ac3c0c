// On a button that brings the partner back to the battle: each time it appears it asks for the
// partner to be spawned again (unless the partner still stands in its container, then it stays),
// and stays unpressable until the partner is there.
#pragma once
#include "platform/Component.h"
#include "platform/Sequence.h"
#include "platform/Ui.h"

class ButtonDelayer : public fc::Component {
public:
    float timer = 0.5f;                         // seconds of scaled time before the button can be pressed
    fc::Ref<fc::Button> button;                 // the first button on this object or below, found on activation
    fc::Ref<fc::GameObject> partnerContainer;   // where the partner stands ("PartnerCharContainer")

    void becameActive() override;

private:
    [[nodiscard]] bool partnerStands() const;
    fc::Sequence Waiting();
};
