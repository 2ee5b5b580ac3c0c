#include "battle/AssistScreenImage.h"

#include "battle/PlayerTurnScript.h"
#include "signals/SelectionPicks.h"

void AssistScreenImage::becameActive() {
    TheIm = Aw->getComponent<fc::Image>();
    TheIm->picture = SelectionPicks::char2Main;
}

void AssistScreenImage::becameInactive() {
    // the option screen slowed the fight down; it goes on at full speed
    PlayerTurnScript::mainAnim->speed = 1;
    PlayerTurnScript::enemyAnim->speed = 1;
}
