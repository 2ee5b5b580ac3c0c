#include "battle/ShieldSpecial.h"

void ShieldSpecial::frameUpdate() {}
void ShieldSpecial::SpecialEnemyButton() {}
