// Stands in for the mission screen when a battle is started directly (--battle, the autoplayer,
// tests): the fighters and the stage have been asked for, and a moment later — as when a person
// taps a mission card on the screen after the partner one — the intro is asked for. It then
// removes itself.
#pragma once
#include "platform/Component.h"
#include "platform/Sequence.h"

class DirectBattleStart : public fc::Component {
public:
    float missionDelay = 0.2f;   // seconds of scaled time between the pair's hand-over and the mission

    void beforeFirstFrame() override;

private:
    fc::Sequence ChooseMission();
};
