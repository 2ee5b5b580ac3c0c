// The pause toggle, the return from a running game to the main menu, quitting, and the back key.
// The return to the menu tears nothing down itself: it raises the requests of the components that
// own the battle, the selection, the cameras and the adverts, and they act on their next frame.
#pragma once
#include "platform/ClassWide.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"

class PauseScript : public fc::Component {
public:
    bool isPaused = false;                // the game is paused by this component
    fc::Ref<fc::GameObject> pauseMenu;    // the pause menu panel
    fc::Ref<fc::GameObject> mainMenu;     // the main menu panel
    fc::Ref<fc::GameObject> bonusPick1;   // bonus-pick panels of the results screen
    fc::Ref<fc::GameObject> bonusPick2;
    fc::Ref<fc::GameObject> youWinText;   // banners of the results screen
    fc::Ref<fc::GameObject> youLoseText;
    fc::Ref<fc::GameObject> ViewerCam;   // the gallery's camera: while active the gallery is open

    void frameUpdate() override;

    // Registers the operations keyed moments call by name (content::registerOperations() calls it).
    static void addOperations();

    // buttons
    void pauseGame();
    void exitToMenu();   // leaving for the menu costs one re-spin of two or more
    void playAgain();    // after a lost battle: the menu, the loss's re-spin kept
    void exitApplication();
    void saveReplay();   // asks the runner to save this run's input log

    // class-wide request, taken by the window runner
    static inline fc::ClassWide<bool> replayAsked{false};

private:
    [[nodiscard]] bool isViewerOpen() const;
    void returnToMenu();   // the return itself, without its cost
};
