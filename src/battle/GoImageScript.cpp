/*
 * Counts down in game time with both damage labels hidden, then hands over to the mashing through
 * flags and a time shared in HealthBarFields and CombinationAttack.
 */
#include "battle/GoImageScript.h"

#include "battle/CombinationAttack.h"
#include "platform/World.h"
#include "signals/HealthBarFields.h"

void GoImageScript::created() {
    timer = kStartTime;
    damT1 = damageText1->getComponent<fc::TextLabel>();
    damT2 = damageText2->getComponent<fc::TextLabel>();
    damT1->text = "Mash The Screen";
    damT2->text = "Mash The Screen";
}

void GoImageScript::frameUpdate() {
    timer -= world().deltaTime();
    damageText1->setActive(false);
    damageText2->setActive(false);
    // While goMash is still set the timer runs on below zero; the first frame that finds it
    // cleared goes ahead.
    if (timer > 0 || HealthBarFields::goMash) return;
    // go: the tap target opens and the seconds of mashing start
    panelOn->setActive(true);
    instruction2->setActive(true);
    HealthBarFields::mashingTime = HealthBarFields::kMashingSeconds;
    HealthBarFields::goMash = true;
    CombinationAttack::startCountMash = true;
    // Refilled before hiding, so a later showing counts the full second again.
    timer = kStartTime;
    damageText1->setActive(true);
    damageText2->setActive(true);
    gameObject().setActive(false);
}
