#include "staging/ZoomingScript.h"

void ZoomingScript::frameUpdate() {}
