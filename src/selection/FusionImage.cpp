/*
 * Each activation loads the fused picture and name and restarts the countdown; each frame runs it
 * down, and when it ends one of two SelectionCamScript flags goes up and the page hides.
 */
#include "selection/FusionImage.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/World.h"
#include "selection/CharSpaceScript.h"
#include "selection/Roster.h"
#include "selection/SelectionCamScript.h"

void FusionImage::becameActive() {
    TheIm = Fused->getComponent<fc::Image>();
    TheIm->picture = SelectionCamScript::fusedImage;
    if (fc::TextLabel* name = fusedName.get(); name && nameOfPick)
        name->text = nameOfPick(CharSpaceScript::fusionCharNumber);
    timer = kOfferSeconds;
}

void FusionImage::frameUpdate() {
    timer -= world().deltaTime();
    const bool upgrade = CharSpaceScript::partnerPickNumber == Roster::kUpgradePartnerPick;
    SkipOption->setActive(!upgrade);
    // Rounded up, so 6.2 s left reads 7; the max keeps an overshoot such as -1.5 at 0.
    if (fc::TextLabel* seconds = countdown.get())
        seconds->text = std::to_string(std::max(0, static_cast<int>(std::ceil(timer))));
    if (timer > 0) return;
    if (upgrade) SelectionCamScript::forceFusion = true;
    else SelectionCamScript::goToEnemySelectScreenTrue = true;
    gameObject().setActive(false);
}
