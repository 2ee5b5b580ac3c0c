#include "collection/CollectionCard1.h"

#include "selection/SelectionCamScript.h"
#include "signals/AdRequests.h"
#include "signals/SelectionPicks.h"
#include "signals/SoundRequests.h"

void CollectionCard1::frameUpdate() {
    giveWayAfterVideo();
    showVideoOffer();
    flipCards();
}

// A watched video earns the two-card draw, at once and for the rest of the run; a draw already
// on its way out (its reward came late) finishes as it is, and the next win offers two cards.
void CollectionCard1::giveWayAfterVideo() {
    if (!gameObject().activeInHierarchy() || SelectionPicks::commercialWatched <= 0 || isLeaving()) return;
    BonusPick->setActive(true);
    gameObject().setActive(false);
}

void CollectionCard1::showVideoOffer() {
    const int status = SelectionPicks::rewardedAdStatus;
    if (status == 0) {
        NoAds->setActive(true);
        AdsReady->setActive(false);
    } else if (status == 1) {
        NoAds->setActive(false);
        AdsReady->setActive(true);
    }
}

void CollectionCard1::drawCards() { randomizer = drawValue(); }

void CollectionCard1::showCards() { showPicture(thisImage.get(), cardPicture(randomizer)); }

void CollectionCard1::takeWindowImages() { thisImage = imageWindow->getComponent<fc::Image>(); }

void CollectionCard1::clearDummyInSamePair() { SelectionCamScript::destroyDummy = false; }

void CollectionCard1::StopingButton() {
    if (isStopped()) return;
    stop();
    SoundRequests::play(SoundRequests::ButtonClick1On);
}

void CollectionCard1::watchingAds() { AdRequests::showRewardAdNow = true; }
