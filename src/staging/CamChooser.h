// The combo camera, on the speed-line camera object: shown instead of the main view while the
// player hits. Each combo hit keeps it 1.2 s longer and steps to the next of its three views; it
// hands the picture back to the main view when its time is up or the attack phase ends.
#pragma once
#include "platform/ClassWide.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "signals/CamChooserFields.h"

class CamChooser : public fc::Component, public CamChooserFields {
public:
    fc::Ref<fc::GameObject> view1, view2, view3;   // the three combo views
    float timeActive = 2;                          // seconds the combo camera stays
    fc::Ref<fc::GameObject> mainCam;               // main battle view
    fc::Ref<fc::GameObject> PlayerSpecialCam;      // with enemyTrackingCam: both shown keeps the main view off
    fc::Ref<fc::GameObject> enemyTrackingCam;

    // lifecycle
    void becameActive() override;
    void frameUpdate() override;
    void becameInactive() override;

    [[nodiscard]] float timeLeft() const { return curentTime; }

private:
    // Starts at 0, so the very first showing ends in its first frame; from the first hiding on it
    // is armed with timeActive.
    float curentTime = 0;

    void showView(int number);
};
