// Keeps a button unpressable for a moment after it appears.
#pragma once
#include "platform/Component.h"
#include "platform/Sequence.h"
#include "platform/Ui.h"

class ButtonInteractableDelayer : public fc::Component {
public:
    float delaytime = 0.6f;           // seconds of scaled time
    fc::Ref<fc::Button> thisButton;   // the button on this object, found on activation

    void becameActive() override;

private:
    fc::Sequence Waiting();
};
