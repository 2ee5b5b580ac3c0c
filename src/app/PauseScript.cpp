#include "app/PauseScript.h"

#include "battle/PlayerTurnScript.h"
#include "battle/ShieldPrepareScript.h"
#include "battle/ShieldSpecial.h"
#include "platform/Operations.h"
#include "platform/World.h"
#include "selection/MainSelectionScript.h"
#include "selection/SelectionCamScript.h"
#include "selection/StatBox.h"
#include "signals/AdRequests.h"
#include "signals/CameraRequests.h"
#include "signals/HealthBarFields.h"
#include "signals/SelectionPicks.h"

bool PauseScript::isViewerOpen() const { return ViewerCam->activeInHierarchy(); }

void PauseScript::frameUpdate() {
    if (!world().input().backKeyWentDown()) return;
    // The back key as a phone player knows it: it closes the gallery, pauses a running game, and
    // quits from the pause menu, so one press alone never ends the app.
    if (isViewerOpen()) SelectionCamScript::DeactivateViewer = true;   // the gallery closes itself
    else if (pauseMenu->activeInHierarchy()) exitApplication();
    else pauseGame();
}

void PauseScript::pauseGame() {
    if (isViewerOpen()) {
        SelectionCamScript::DeactivateViewer = true;
        return;
    }
    if (isPaused) {
        world().setTimeScale(1);
        pauseMenu->setActive(false);
        isPaused = false;
    } else {
        // Before the game's screens are up (the title still plays) the pause menu cannot show; a
        // pause nobody can see or leave would freeze the title for good, so there is none.
        pauseMenu->setActive(true);
        if (!pauseMenu->activeInHierarchy()) {
            pauseMenu->setActive(false);
            return;
        }
        world().setTimeScale(0);
        isPaused = true;
    }
}

void PauseScript::exitToMenu() {
    if (SelectionPicks::restartSpin >= 2) SelectionPicks::restartSpin -= 1;
    returnToMenu();
}

// The battle is over and lost: leaving it gives nothing up, and the re-spin the loss paid stays
// (charged here, a loss with two or more re-spins would have paid nothing).
void PauseScript::playAgain() { returnToMenu(); }

void PauseScript::returnToMenu() {
    AdRequests::showInterstitialAdNow = true;
    // the bonuses won in the ended run are lost
    SelectionPicks::mergeBonusAttack = 0;
    SelectionPicks::bonusHealth = 0;
    SelectionPicks::bonusSpecial = 0;
    SelectionPicks::bonusSpeed = 0;
    SelectionPicks::continuedGame = false;
    mainMenu->setActive(true);
    SelectionCamScript::destroyDummy = true;
    SelectionCamScript::restartPlayerPicking = true;
    HealthBarFields::DestroyPrefChar = true;
    MainSelectionScript::resetMenu = true;
    world().setTimeScale(1);
    PlayerTurnScript::playState = PlayState::kNoBattle;
    PlayerTurnScript::deActivateZoomLine = true;
    HealthBarFields::hideHealthBar = true;
    PlayerTurnScript::deActivatePlayingButton = true;
    youLoseText->setActive(false);
    youWinText->setActive(false);
    bonusPick1->setActive(false);
    bonusPick2->setActive(false);
    ShieldPrepareScript::cancelShield = true;
    ShieldSpecial::cancelShield2 = true;
    CameraRequests::selectionCamOn = true;
    CameraRequests::camChangeNow = true;
    isPaused = false;
    StatBox::DisableStat = true;
    pauseMenu->setActive(false);
}

void PauseScript::exitApplication() { world().app().quit(); }

// A player's bug report: the run so far, as an input log the headless runner replays.
void PauseScript::saveReplay() { replayAsked = true; }

void PauseScript::addOperations() {
    fc::addOperations<PauseScript>({
        {"pauseGame", &PauseScript::pauseGame},
        {"exitToMenu", &PauseScript::exitToMenu},
        {"playAgain", &PauseScript::playAgain},
        {"exitApplication", &PauseScript::exitApplication},
        {"saveReplay", &PauseScript::saveReplay},
    });
}
