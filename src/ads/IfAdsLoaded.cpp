/*
 * Polls rewardedAdStatus each frame and switches the button group only on a change.
 */
#include "ads/IfAdsLoaded.h"

#include "selection/CharSpaceScript.h"

void IfAdsLoaded::frameUpdate() {
    const bool ready = CharSpaceScript::rewardedAdStatus == 1;
    if (viewRewarderAdsButtons->activeSelf() != ready) viewRewarderAdsButtons->setActive(ready);
}
