/*
 * Refreshes the assist image from char4Main each time the screen becomes active.
 */
#include "battle/AssistEnemyScreen.h"

#include "signals/SelectionPicks.h"

void AssistEnemyScreen::becameActive() {
    TheIm = Aw->getComponent<fc::Image>();
    TheIm->picture = SelectionPicks::char4Main;
}
