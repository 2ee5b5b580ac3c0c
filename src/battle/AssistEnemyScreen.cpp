#include "battle/AssistEnemyScreen.h"

void AssistEnemyScreen::becameActive() {}
