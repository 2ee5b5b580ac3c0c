/*
 * Rewrites the label each frame from the shared re-spin count, finding it lazily.
 */
#include "collection/TMProSpinAgain.h"

#include <string>

#include "selection/CharSpaceScript.h"

void TMProSpinAgain::frameUpdate() {
    if (!thisTMP) thisTMP = getComponent<fc::TextBlock>();
    thisTMP->text = std::to_string(static_cast<int>(CharSpaceScript::restartSpin));
}
