// The number of re-spins left, on the partner screen, with what depends on it: the re-spin
// button while re-spins are left (a note in its place when none are), the button that offers a
// rewarded video while one is ready.
#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Ui.h"

class SpinAgainNumberShowText : public fc::Component {
public:
    // scene data
    fc::Ref<fc::GameObject> playAdsButton;
    fc::Ref<fc::GameObject> reSpinButton;
    fc::Ref<fc::GameObject> secondText;   // shown instead of the re-spin button when none are left

    void frameUpdate() override;

private:
    fc::Ref<fc::TextLabel> spinNumberText;
};
