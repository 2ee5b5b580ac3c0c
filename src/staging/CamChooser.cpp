#include "staging/CamChooser.h"

#include "platform/World.h"

void CamChooser::becameActive() {
    // each showing starts on a random one of the three views
    curCam = world().random().range(1, 4);
    // an attack phase that ended while the combo camera was off has nothing to close now
    PlayerTurnEnded = false;
}

void CamChooser::becameInactive() {
    // armed for the next showing
    curentTime = timeActive;
}

void CamChooser::frameUpdate() {
    // time up: back to the main view, unless the special's own views have taken over
    if (curentTime > 0) {
        curentTime -= world().deltaTime();
    } else {
        if (!(PlayerSpecialCam->activeInHierarchy() && enemyTrackingCam->activeInHierarchy())) mainCam->setActive(true);
        gameObject().setActive(false);
    }
    // the attack phase is over
    if (fc::takeRequest(PlayerTurnEnded)) {
        mainCam->setActive(true);
        gameObject().setActive(false);
    }
    // a combo hit keeps the combo camera longer and moves on to the next view
    if (fc::takeRequest(addCombo)) {
        constexpr float kComboHitSeconds = 1.2f;
        curentTime += kComboHitSeconds;
        curCam += 1;
    }
    // exactly one of the three views; past the third the shown one stays for this frame
    if (curCam <= 1) showView(1);
    else if (curCam == 2) showView(2);
    else if (curCam == 3) showView(3);
    // wrap; the view follows next frame
    if (curCam > 3) curCam = 1;
}

void CamChooser::showView(int number) {
    view1->setActive(number == 1);
    view2->setActive(number == 2);
    view3->setActive(number == 3);
}
