/*
 * Polls the shared rewarded-video status every frame and switches the button group only when its
 * state differs.
 */
#include "ads/IfAdsLoaded.h"

#include "signals/SelectionPicks.h"

void IfAdsLoaded::frameUpdate() {
    const bool ready = SelectionPicks::rewardedAdStatus == 1;
    if (viewRewarderAdsButtons->activeSelf() != ready) viewRewarderAdsButtons->setActive(ready);
}
