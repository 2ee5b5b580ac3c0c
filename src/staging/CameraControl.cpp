#include "staging/CameraControl.h"

#include "battle/PlayerTurnScript.h"
#include "platform/Operations.h"

namespace {

const fc::OperationTable<CameraControl> kOperations{
    {"ChangeCameras", &CameraControl::ChangeCameras},
    {"Camera1On", &CameraControl::Camera1On},
    {"CameraCombo", &CameraControl::CameraCombo},
    {"CameraSpPOn", &CameraControl::CameraSpPOn},
    {"CameraAttOn", &CameraControl::CameraAttOn},
    {"CameraSpEOn", &CameraControl::CameraSpEOn},
    {"SpPartnerCamOnFunction", &CameraControl::SpPartnerCamOnFunction},
    {"PartnerStillCamOnFunction", &CameraControl::PartnerStillCamOnFunction},
    {"EnemyTrackCamOnFunction", &CameraControl::EnemyTrackCamOnFunction},
    {"PlayerTargetCamOnFunction", &CameraControl::PlayerTargetCamOnFunction},
    {"EnemyTargetCamOnFunction", &CameraControl::EnemyTargetCamOnFunction},
    {"SelCamOnFunction", &CameraControl::SelCamOnFunction},
    {"IntroCamOnFunction", &CameraControl::IntroCamOnFunction},
};

}   // namespace

void CameraControl::frameUpdate() {
    if (fc::takeRequest(camChangeNow)) ChangeCameras();
}

void CameraControl::ChangeCameras() {
    // the combo camera stands in for the main view only; from any other view the request is dropped
    if (fc::takeRequest(openSpeedLine)) {
        if (cameraOne && cameraOne->activeInHierarchy()) {
            cameraOne->setActive(false);
            speedLineCam->setActive(true);
        }
    }
    // every pending request in turn: the last one in this order decides the view
    if (mainCamOn) Camera1On();
    if (comCamOn) CameraCombo();
    if (spPCamOn) CameraSpPOn();
    if (attCamOn) CameraAttOn();
    if (spECamOn) CameraSpEOn();
    if (spPartnerCamOn) SpPartnerCamOnFunction();
    if (partnerStillCamOn) PartnerStillCamOnFunction();
    if (enemyTrackCamOn) EnemyTrackCamOnFunction();
    if (playerTargetCamOn) PlayerTargetCamOnFunction();
    if (enemyTargetCamOn) EnemyTargetCamOnFunction();
    if (selectionCamOn) SelCamOnFunction();
    if (introCamOn) IntroCamOnFunction();
}

void CameraControl::Camera1On() {
    switchTo(cameraOne, 1);
    mainCamOn = false;
}

void CameraControl::CameraCombo() {
    switchTo(cameraTwo, 3);
    comCamOn = false;
}

void CameraControl::CameraSpPOn() {
    switchTo(spCamPlayer, 4);
    spPCamOn = false;
}

void CameraControl::CameraAttOn() {
    switchTo(regAttackCam, 2);
    attCamOn = false;
}

void CameraControl::CameraSpEOn() {
    switchTo(spCamEnemy, 5);
    // the main hero stands where the enemy's special view looks from
    PlayerTurnScript::playerMeshDisabled = true;
    spECamOn = false;
}

void CameraControl::SpPartnerCamOnFunction() {
    switchTo(spPartner, 6);
    spPartnerCamOn = false;
}

void CameraControl::PartnerStillCamOnFunction() {
    switchTo(partnerStill, 7);
    partnerStillCamOn = false;
}

void CameraControl::EnemyTrackCamOnFunction() {
    switchTo(enemyTrack, 8);
    enemyTrackCamOn = false;
}

void CameraControl::PlayerTargetCamOnFunction() {
    switchTo(playerAsTarget, 9);
    playerTargetCamOn = false;
}

void CameraControl::EnemyTargetCamOnFunction() {
    switchTo(enemyAsTarget, 10);
    enemyTargetCamOn = false;
}

void CameraControl::SelCamOnFunction() {
    switchTo(SelectionCam, 11);
    selectionCamOn = false;
}

void CameraControl::IntroCamOnFunction() {
    switchTo(IntroCam, 12);
    introCamOn = false;
}

void CameraControl::switchTo(View& view, int number) {
    View* const views[] = {&cameraOne,    &cameraTwo,  &regAttackCam,   &spCamPlayer,   &spCamEnemy,   &spPartner,
                           &partnerStill, &enemyTrack, &playerAsTarget, &enemyAsTarget, &SelectionCam, &IntroCam};
    // switch the others off first, so the new view's activation sees itself as the only one
    for (View* v : views)
        if (v != &view && *v) (*v)->setActive(false);
    view->setActive(true);
    ActiveCamNumber = number;
}
