/*
 * Recounts the direct children every frame, so childNumber can lag a change by one frame.
 */
#include "battle/CharStatusScript.h"

#include "platform/GameObject.h"

void CharStatusScript::frameUpdate() { childNumber = static_cast<int>(gameObject().children().size()); }
