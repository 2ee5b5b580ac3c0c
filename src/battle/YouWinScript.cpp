#include "battle/YouWinScript.h"

void YouWinScript::frameUpdate() {}
void YouWinScript::becameInactive() {}
