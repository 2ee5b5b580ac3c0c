#include "staging/CameraSpecialScript.h"

void CameraSpecialScript::frameUpdate() {}
void CameraSpecialScript::turnOnInstruction() {}
void CameraSpecialScript::doPowerBuild() {}
