#include "staging/PartnerTrackingScript.h"

#include "staging/BoneTrackerScript.h"

void PartnerTrackingScript::frameUpdate() {
    if (!turnOn) return;
    charPos = fc::Ref<BoneTrackerScript>(TargetContainer->getComponentInChildren<BoneTrackerScript>());
    // The partner comes and goes between actions; with nobody in the container the view keeps
    // looking where it last looked.
    if (!charPos) return;
    ThePosition = charPos->thePos;
    transform().lookAt(ThePosition);
}
