#include "battle/TransformShieldScript.h"

void TransformShieldScript::fixedStep() {}
