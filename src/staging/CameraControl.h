// The camera director: one camera object per view, exactly one of them active. A component that
// wants a cut raises one view request and then camChangeNow; the director acts on every pending
// request in its next frame update, in a fixed order, so the last request in that order wins.
#pragma once
#include "platform/ClassWide.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "signals/CameraRequests.h"

class CameraControl : public fc::Component, public CameraRequests {
public:
    using View = fc::Ref<fc::GameObject>;

    // views (scene data)
    View cameraOne;        // main battle view                       -> ActiveCamNumber 1
    View cameraTwo;        // partner-defence view                   -> 3
    View regAttackCam;     // attack view of the player's special    -> 2
    View spCamPlayer;      // player special view                    -> 4
    View spCamEnemy;       // enemy special and taunt view           -> 5
    View spPartner;        // partner special view                   -> 6
    View partnerStill;     // partner entry view                     -> 7
    View enemyTrack;       // enemy tracking view                    -> 8
    View playerAsTarget;   // the main hero as target                -> 9
    View enemyAsTarget;    // the enemy as target                    -> 10
    View SelectionCam;     // selection screens                      -> 11
    View IntroCam;         // battle intro                           -> 12
    View speedLineCam;     // the combo camera (CamChooser); only openSpeedLine touches it

    // its class-wide view requests: CameraRequests

    // lifecycle
    void frameUpdate() override;

    // operations
    void ChangeCameras();
    void Camera1On();
    void CameraCombo();
    void CameraSpPOn();
    void CameraAttOn();
    void CameraSpEOn();
    void SpPartnerCamOnFunction();
    void PartnerStillCamOnFunction();
    void EnemyTrackCamOnFunction();
    void PlayerTargetCamOnFunction();
    void EnemyTargetCamOnFunction();
    void SelCamOnFunction();
    void IntroCamOnFunction();

    // Registers the operations keyed moments call by name (content::registerOperations() calls it).
    static void addOperations();

private:
    // Makes `view` the only active one of the twelve views and publishes its number.
    void switchTo(View& view, int number);
};
