// The reward buttons follow the rewarded video's readiness every frame.
#include "AdsFixture.h"

namespace adstest {

class IfAdsLoaded : public AdsWorld {};

TEST_F(IfAdsLoaded, ButtonsShowOnlyWhileARewardedVideoIsReady) {
    fc::AdNetworkBehaviour offline;
    offline.rewardedVideo.forceFailure = true;
    build(offline);
    for (int status : {1, 0, 2, 1, -1}) {
        SCOPED_TRACE(status);
        CharSpaceScript::rewardedAdStatus = status;
        frames(1);
        EXPECT_EQ(buttons->activeSelf(), status == 1);
    }
}

}   // namespace adstest
