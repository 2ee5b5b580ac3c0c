// On the double-special view: opens the double-special mashing screen on request and counts the
// 5 seconds of mashing down, as the special-alone view does.
#pragma once
#include "platform/ClassWide.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "signals/CameraStillFields.h"

class CameraStill : public fc::Component, public CameraStillFields {
public:
    fc::Ref<fc::GameObject> goText;   // the "go" sign (GoImageForPartner)
    fc::Ref<fc::GameObject> BarImage;
    fc::Ref<fc::GameObject> panelButton;   // the mashing tap target
    fc::Ref<fc::GameObject> instruction2;
    fc::Ref<fc::GameObject> damageText1, damageText2;

    // lifecycle
    void frameUpdate() override;
};
