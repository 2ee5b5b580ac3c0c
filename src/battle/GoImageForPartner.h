// The "go" sign of the double-special mashing screen: shown for 2 s, then it opens the tap target,
// starts the 5 s mashing count and hides itself.
#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Ui.h"

class GoImageForPartner : public fc::Component {
public:
    float timer = 2;                   // seconds the sign stays
    fc::Ref<fc::GameObject> panelOn;   // the mashing tap target
    fc::Ref<fc::GameObject> instruction2;
    fc::Ref<fc::GameObject> damageText1, damageText2;
    fc::Ref<fc::GameObject> instuction;

    static constexpr float kStartTime = 2;

    void created() override;
    void frameUpdate() override;

private:
    fc::Ref<fc::TextLabel> damT1, damT2;
};
