/*
 * Looks the image up again at each showing and gives it the picture char4Main holds then.
 */
#include "battle/AssistEnemyScreen.h"

#include "selection/CharSpaceScript.h"

void AssistEnemyScreen::becameActive() {
    TheIm = Aw->getComponent<fc::Image>();
    TheIm->picture = CharSpaceScript::char4Main;
}
