#include "staging/CameraControl.h"

#include "battle/PlayerTurnScript.h"
#include "platform/Operations.h"

void CameraControl::frameUpdate() {
    if (fc::takeRequest(camChangeNow)) ChangeCameras();
}

void CameraControl::ChangeCameras() {
    // the combo camera stands in for the main view only; from any other view the request is dropped
    if (fc::takeRequest(openSpeedLine)) {
        // This path bypasses switchTo, so ActiveCamNumber keeps its old value. speedLineCam is not
        // in switchTo's list either: later cuts leave it active, and CamChooser hides it itself.
        if (cameraOne && cameraOne->activeInHierarchy()) {
            cameraOne->setActive(false);
            speedLineCam->setActive(true);
        }
    }
    // every pending request in turn: the last one in this order decides the view
    if (mainCamOn) Camera1On();
    // With comCamOn and introCamOn both raised, cameraTwo is switched on here and off again by the
    // intro handler; ActiveCamNumber goes to 3, then 12, and both flags end up lowered.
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

namespace {
// the number each view publishes in ActiveCamNumber
constexpr int kMainViewNumber = 1;
// The numbers are labels, not the handling order: the attack view is 2 but is acted on after the
// combo view, 3, and the player special, 4.
constexpr int kAttackViewNumber = 2;
constexpr int kComboViewNumber = 3;
constexpr int kPlayerSpecialViewNumber = 4;
constexpr int kEnemySpecialViewNumber = 5;
constexpr int kPartnerSpecialViewNumber = 6;
constexpr int kPartnerEntryViewNumber = 7;
constexpr int kEnemyTrackViewNumber = 8;
constexpr int kPlayerTargetViewNumber = 9;
constexpr int kEnemyTargetViewNumber = 10;
constexpr int kSelectionViewNumber = 11;
constexpr int kIntroViewNumber = 12;
}   // namespace

void CameraControl::Camera1On() {
    switchTo(cameraOne, kMainViewNumber);
    mainCamOn = false;
}

void CameraControl::CameraCombo() {
    switchTo(cameraTwo, kComboViewNumber);
    comCamOn = false;
}

void CameraControl::CameraSpPOn() {
    switchTo(spCamPlayer, kPlayerSpecialViewNumber);
    spPCamOn = false;
}

void CameraControl::CameraAttOn() {
    switchTo(regAttackCam, kAttackViewNumber);
    attCamOn = false;
}

void CameraControl::CameraSpEOn() {
    // The one handler that reaches beyond the cameras. playerMeshDisabled is only raised in this
    // class; cutting to another view does not lower it.
    switchTo(spCamEnemy, kEnemySpecialViewNumber);
    // the main hero stands where the enemy's special view looks from
    PlayerTurnScript::playerMeshDisabled = true;
    spECamOn = false;
}

void CameraControl::SpPartnerCamOnFunction() {
    switchTo(spPartner, kPartnerSpecialViewNumber);
    spPartnerCamOn = false;
}

void CameraControl::PartnerStillCamOnFunction() {
    switchTo(partnerStill, kPartnerEntryViewNumber);
    partnerStillCamOn = false;
}

void CameraControl::EnemyTrackCamOnFunction() {
    switchTo(enemyTrack, kEnemyTrackViewNumber);
    enemyTrackCamOn = false;
}

void CameraControl::PlayerTargetCamOnFunction() {
    switchTo(playerAsTarget, kPlayerTargetViewNumber);
    // the view is about the main hero: it is shown even when the enemy's special had hidden it
    PlayerTurnScript::playerMeshEnabled = true;
    playerTargetCamOn = false;
}

void CameraControl::EnemyTargetCamOnFunction() {
    switchTo(enemyAsTarget, kEnemyTargetViewNumber);
    // the enemy's fall is what the view shows, even when the hero's special had hidden it
    PlayerTurnScript::enemy1MeshEnabled = true;
    enemyTargetCamOn = false;
}

void CameraControl::SelCamOnFunction() {
    switchTo(SelectionCam, kSelectionViewNumber);
    selectionCamOn = false;
}

void CameraControl::IntroCamOnFunction() {
    switchTo(IntroCam, kIntroViewNumber);
    // Lowered after the switch, so a request for this same view raised while switchTo runs, as
    // IntroCam does on activation, is dropped with it.
    introCamOn = false;
}

// Views are matched by the address of the member, so pass the member itself, not a copy. Unset
// views among the others are skipped, but the requested one is used unchecked and must be set. A
// view missing from this list would stay active beside the next one.
void CameraControl::switchTo(View& view, int number) {
    View* const views[] = {&cameraOne,    &cameraTwo,  &regAttackCam,   &spCamPlayer,   &spCamEnemy,   &spPartner,
                           &partnerStill, &enemyTrack, &playerAsTarget, &enemyAsTarget, &SelectionCam, &IntroCam};
    // switch the others off first, so the new view's activation sees itself as the only one
    for (View* v : views)
        if (v != &view && *v) (*v)->setActive(false);
    // Asking for the view already shown never switches it off first.
    view->setActive(true);
    ActiveCamNumber = number;
}

void CameraControl::addOperations() {
    // The strings are the names keyed moments call, so they must stay as they are when a method is
    // renamed.
    fc::addOperations<CameraControl>({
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
    });
}
