// Shows the buttons that offer a rewarded video only while one is ready to be watched.
#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"

class IfAdsLoaded : public fc::Component {
public:
    fc::Ref<fc::GameObject> viewRewarderAdsButtons;   // the group of rewarded-video buttons

    void frameUpdate() override;
};
