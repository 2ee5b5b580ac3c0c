#include "app/TutorialAndDestroy.h"

#include "app/SaveManager.h"
#include "battle/PlayerTurnScript.h"
#include "platform/Operations.h"
#include "signals/BattlePhase.h"
#include "signals/HealthBarFields.h"
#include "signals/SelectionPicks.h"

void TutorialAndDestroy::becameActive() {
    // Only the very first launch teaches the game; later ones never show it.
    if (SaveManager::notFirstGame) {
        gameObject().destroy();
        return;
    }
    text1->setActive(true);
    skipTutorial->setActive(true);
    text2->setActive(false);
    text3->setActive(false);
    goFight->setActive(false);
    tutorEnd = false;
    showing = true;
    startSequence(TutorialSequence());
}

fc::Sequence TutorialAndDestroy::TutorialSequence() {
    if (tutorEnd) {
        gameObject().destroy();
        co_return;
    }
    co_await fc::waitSeconds(kText1Seconds);
    text1->setActive(false);
    co_await fc::waitSeconds(kGapSeconds);
    text2->setActive(true);
    co_await fc::waitSeconds(kText2Seconds);
    text2->setActive(false);
    co_await fc::waitSeconds(kGapSeconds);
    text3->setActive(true);
    co_await fc::waitSeconds(kText3Seconds);
    text3->setActive(false);
    skipTutorial->setActive(false);
    co_await fc::waitSeconds(kGapSeconds);
    // the tutorial stays up until one of its buttons closes it
    goFight->setActive(true);
}

void TutorialAndDestroy::frameUpdate() {
    if (HealthBarFields::gameEnds || PlayerTurnScript::playState == PlayState::kNoBattle) EndTutorButton();
    // The player's first attack starts the turn's countdown: the tips go with it, so nobody reads
    // them while being timed.
    if (!SelectionPicks::playFirst) EndTutorButton();
}

void TutorialAndDestroy::EndTutorButton() { gameObject().setActive(false); }

void TutorialAndDestroy::becameInactive() {
    // However it was hidden, the tutorial is over for this launch, and the player may act.
    tutorEnd = true;
    showing = false;
    SelectionPicks::playFirst = false;
    gameObject().destroy();
}

// Taken away with whatever holds it, it lets the first turn go too.
void TutorialAndDestroy::destroyed() { showing = false; }

void TutorialAndDestroy::addOperations() {
    fc::addOperations<TutorialAndDestroy>({
        {"EndTutorButton", &TutorialAndDestroy::EndTutorButton},
    });
}
