#include "app/TutorialAndDestroy.h"

#include "app/SaveManager.h"
#include "battle/BattlePhase.h"
#include "battle/HealthBarScript.h"
#include "battle/PlayerTurnScript.h"
#include "platform/Operations.h"
#include "selection/CharSpaceScript.h"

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
    if (HealthBarScript::gameEnds || PlayerTurnScript::playState == PlayState::kNoBattle) EndTutorButton();
}

void TutorialAndDestroy::EndTutorButton() { gameObject().setActive(false); }

void TutorialAndDestroy::becameInactive() {
    // However it was hidden, the tutorial is over for this launch.
    tutorEnd = true;
    CharSpaceScript::playFirst = false;
    gameObject().destroy();
}

void TutorialAndDestroy::addOperations() {
    fc::addOperations<TutorialAndDestroy>({
        {"EndTutorButton", &TutorialAndDestroy::EndTutorButton},
    });
}
