/*
 * Gathers the operations of the game's classes in one place by calling the static addOperations()
 * of each, from the battle and the special moves through cameras, selection screens, application
 * and adverts to the gallery. The calls pass nothing to one another and return nothing that is
 * used here. A flag local to the function makes the whole run happen once per process, so several
 * starting points may call it without coordinating. This is also why the file includes so many
 * headers: each class called needs its full declaration.
 */
#include "content/Operations.h"

#include "ads/AdmobScriptNew.h"
#include "ads/TheAdsScript.h"
#include "app/CloseWhatsNewButton.h"
#include "app/OpenedCharScript.h"
#include "app/PauseScript.h"
#include "app/SaveManager.h"
#include "app/TurnOffPostProcessing.h"
#include "app/TutorialAndDestroy.h"
#include "app/UpdateButtonScript.h"
#include "battle/CombinationAttack.h"
#include "battle/PlayerScript.h"
#include "battle/PlayerStat.h"
#include "battle/PlayerTurnScript.h"
#include "battle/ShieldPrepareScript.h"
#include "battle/ShieldSpecial.h"
#include "selection/EnemySelectionScript.h"
#include "selection/MainSelectionScript.h"
#include "selection/PartnerSelectionScript.h"
#include "selection/SelectionCamScript.h"
#include "specials/AssistSpecialScript.h"
#include "specials/BliantAddesSpecial.h"
#include "specials/CGSpecialScript.h"
#include "specials/FJSpecial.h"
#include "specials/GingaSpecial.h"
#include "specials/GoreSpecialScript.h"
#include "specials/GunDartSpecialScript.h"
#include "specials/HellSpecialScript.h"
#include "specials/InsectBotSpecial.h"
#include "specials/IronSpecial.h"
#include "specials/N3Special.h"
#include "specials/OrbSpecial.h"
#include "specials/ParkerSpecialScript.h"
#include "specials/PrimeSpecial.h"
#include "specials/SpecialScript.h"
#include "specials/ThanksSpecialScript.h"
#include "specials/XJSpecial.h"
#include "specials/ZeddSpecial.h"
#include "staging/CameraControl.h"
#include "staging/CameraSpecialScript.h"
#include "staging/IntroCam.h"
#include "viewer/NextCharView.h"
#include "viewer/SpawnerViewer.h"

namespace content {

// May be called repeatedly: the first call does the work and later ones return at once. The flag
// is a plain bool with no lock, so the first call should be over before another thread can make
// one.
void registerOperations() {
    static bool done = false;
    if (done) return;
    // Set before the calls rather than after them, so that a nested call made during registration
    // would return instead of starting the list again.
    done = true;
    // the battle: fighters, the turn, the combination attack, shields
    CombinationAttack::addOperations();
    PlayerScript::addOperations();
    PlayerStat::addOperations();
    PlayerTurnScript::addOperations();
    ShieldPrepareScript::addOperations();
    ShieldSpecial::addOperations();
    // the special moves
    AssistSpecialScript::addOperations();
    BliantAddesSpecial::addOperations();
    CGSpecialScript::addOperations();
    FJSpecial::addOperations();
    GingaSpecial::addOperations();
    GoreSpecialScript::addOperations();
    GunDartSpecialScript::addOperations();
    HellSpecialScript::addOperations();
    InsectBotSpecial::addOperations();
    IronSpecial::addOperations();
    N3Special::addOperations();
    OrbSpecial::addOperations();
    ParkerSpecialScript::addOperations();
    PrimeSpecial::addOperations();
    SpecialScript::addOperations();
    ThanksSpecialScript::addOperations();
    XJSpecial::addOperations();
    ZeddSpecial::addOperations();
    // the cameras
    CameraControl::addOperations();
    CameraSpecialScript::addOperations();
    IntroCam::addOperations();
    // the selection screens
    EnemySelectionScript::addOperations();
    MainSelectionScript::addOperations();
    PartnerSelectionScript::addOperations();
    SelectionCamScript::addOperations();
    // the application: save, pause, notices, tutorial
    CloseWhatsNewButton::addOperations();
    OpenedCharScript::addOperations();
    PauseScript::addOperations();
    SaveManager::addOperations();
    TurnOffPostProcessing::addOperations();
    TutorialAndDestroy::addOperations();
    UpdateButtonScript::addOperations();
    // the ad managers
    AdmobScriptNew::addOperations();
    TheAdsScript::addOperations();
    // the gallery
    NextCharView::addOperations();
    // A new class with operations needs both its include above and a line in this function.
    // Forgetting the line still compiles; the class's addOperations() is then just not run from
    // here.
    SpawnerViewer::addOperations();
}

}   // namespace content
