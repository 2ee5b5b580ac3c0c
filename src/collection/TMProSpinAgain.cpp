/*
 * Finds its text block on first use, then rewrites the count each frame.
 */
#include "collection/TMProSpinAgain.h"

#include <string>

#include "signals/SelectionPicks.h"

void TMProSpinAgain::frameUpdate() {
    if (!thisTMP) thisTMP = getComponent<fc::TextBlock>();
    thisTMP->text = std::to_string(static_cast<int>(SelectionPicks::restartSpin));
}
