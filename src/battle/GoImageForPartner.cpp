/*
 * Counts down from kStartTime, then opens the tap target, starts the mashing time, asks
 * CombinationAttack to zero its counter and hides itself. While goMash is still set from an
 * earlier round, it waits even with its time used up.
 */
#include "battle/GoImageForPartner.h"

#include "battle/CombinationAttack.h"
#include "platform/World.h"
#include "signals/HealthBarFields.h"

void GoImageForPartner::created() {
    timer = kStartTime;
    damT1 = damageText1->getComponent<fc::TextLabel>();
    damT2 = damageText2->getComponent<fc::TextLabel>();
    damT1->text = "Mash it";
    damT2->text = "Mash it";
}

void GoImageForPartner::frameUpdate() {
    timer -= world().deltaTime();
    instuction->setActive(false);
    if (timer > 0 || HealthBarFields::goMash) return;
    // go: the tap target opens and the seconds of mashing start
    panelOn->setActive(true);
    instruction2->setActive(true);
    damageText1->setActive(true);
    damageText2->setActive(true);
    HealthBarFields::mashingTime = HealthBarFields::kMashingSeconds;
    HealthBarFields::goMash = true;
    CombinationAttack::startCountMash = true;
    // Set back before hiding, so the next showing counts down from the start again.
    timer = kStartTime;
    instuction->setActive(true);
    gameObject().setActive(false);
}
