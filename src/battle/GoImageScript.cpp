#include "battle/GoImageScript.h"

void GoImageScript::created() {}
void GoImageScript::frameUpdate() {}
