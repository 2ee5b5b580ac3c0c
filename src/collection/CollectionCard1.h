// The single-card draw after a won battle, offered while no rewarded video has been watched in
// this run. One card flips through the twelve heroes; a rewarded video watched from here adds
// re-spins and gives way to the two-card draw for the rest of the run.
#pragma once
#include "collection/CollectionDraw.h"

class CollectionCard1 : public CollectionDraw {
public:
    // scene data
    fc::Ref<fc::GameObject> BonusPick;   // the two-card draw's panel
    fc::Ref<fc::GameObject> NoAds;       // shown while no rewarded video is ready
    fc::Ref<fc::GameObject> AdsReady;    // shown while one is

    void frameUpdate() override;

    // buttons
    void StopingButton();
    void watchingAds();   // ask the ad manager for the rewarded video

protected:
    void drawCards() override;
    void showCards() override;
    void takeWindowImages() override;
    void clearDummyInSamePair() override;

private:
    void giveWayAfterVideo();
    void showVideoOffer();
};
