#include "collection/SpinAgainNumberShowText.h"

#include <string>

#include "signals/SelectionPicks.h"

void SpinAgainNumberShowText::frameUpdate() {
    if (!spinNumberText) spinNumberText = getComponent<fc::TextLabel>();
    const int spins = SelectionPicks::restartSpin;
    const int video = SelectionPicks::rewardedAdStatus;
    spinNumberText->text = std::to_string(spins);
    // A value below zero is no state of its own: what shows stays as it is.
    if (video > 0) playAdsButton->setActive(true);
    else if (video == 0) playAdsButton->setActive(false);
    if (spins > 0) {
        reSpinButton->setActive(true);
        secondText->setActive(false);
    } else if (spins == 0) {
        reSpinButton->setActive(false);
        secondText->setActive(true);
    }
}
