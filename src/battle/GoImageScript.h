// The "go" sign of the special-alone mashing screen: shown for 1 s, then it opens the tap target,
// starts the 5 s mashing count and hides itself.
#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Ui.h"

class GoImageScript : public fc::Component {
public:
    float timer = 1;                   // seconds the sign stays
    fc::Ref<fc::GameObject> panelOn;   // the mashing tap target
    fc::Ref<fc::GameObject> instruction2;
    fc::Ref<fc::GameObject> damageText1, damageText2;

    static constexpr float kStartTime = 1;

    void created() override;
    void frameUpdate() override;

private:
    fc::Ref<fc::TextLabel> damT1, damT2;
};
