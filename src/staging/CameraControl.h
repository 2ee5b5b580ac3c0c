// The camera director: one camera object per view, exactly one of them active. A component that
// wants a cut raises one view request and then camChangeNow; the director acts on every pending
// request in its next frame update, in a fixed order, so the last request in that order wins.
#pragma once
#include "platform/ClassWide.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"

class CameraControl : public fc::Component {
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

    // class-wide view requests, acted on in this order when camChangeNow is raised
    static inline fc::ClassWide<bool> mainCamOn{false};
    static inline fc::ClassWide<bool> comCamOn{false};
    static inline fc::ClassWide<bool> spPCamOn{false};
    static inline fc::ClassWide<bool> attCamOn{false};
    static inline fc::ClassWide<bool> spECamOn{false};   // also hides the main hero
    static inline fc::ClassWide<bool> spPartnerCamOn{false};
    static inline fc::ClassWide<bool> partnerStillCamOn{false};
    static inline fc::ClassWide<bool> enemyTrackCamOn{false};
    static inline fc::ClassWide<bool> playerTargetCamOn{false};
    static inline fc::ClassWide<bool> enemyTargetCamOn{false};
    static inline fc::ClassWide<bool> selectionCamOn{false};
    static inline fc::ClassWide<bool> introCamOn{false};
    static inline fc::ClassWide<bool> openSpeedLine{false};   // swap the main view for the combo camera
    static inline fc::ClassWide<bool> camChangeNow{false};    // act on the pending requests
    static inline fc::ClassWide<int> ActiveCamNumber{2};      // view last switched on (published only)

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
