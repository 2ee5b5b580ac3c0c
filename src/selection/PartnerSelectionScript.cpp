#include "selection/PartnerSelectionScript.h"

#include "battle/PlayerScript.h"
#include "platform/Operations.h"
#include "platform/World.h"
#include "selection/CharSpaceScript.h"
#include "selection/PartnerDummySpawner.h"
#include "signals/AdRequests.h"
#include "signals/HealthBarFields.h"
#include "signals/SelectionCamScriptFields.h"
#include "signals/SoundRequests.h"
#include "staging/SpawnerA.h"
#include "staging/SpawnerB.h"
#include "viewer/ViewerCharSpawner.h"
#include "viewer/ViewerStageScript.h"

namespace {
// The fast flips show partners 1 to 8; a settling flip draws from 22 values while the hero may
// still be upgraded (the upgrade partner has two of them) and from 20 otherwise.
constexpr int kFastDrawValues = 9;
constexpr int kSlowDrawValues = 22;
constexpr int kSlowDrawValuesNoUpgrade = 20;
constexpr float kGreetingDelay = 0.6f;
constexpr float kRedrawDelay = 2.5f;   // s from the hub's request to a new draw

}   // namespace

// The repeats set the odds: of the 22 values, partners 1 to 6 have three each, 7 and 8 one each,
// and 9 two. Partner 9 must stay at the end, on 21 and 22, so that a draw from 20 values cannot
// reach it.
int PartnerSelectionScript::partnerOfDrawnValue(int value) {
    // values 1..8 are the eight partners, then 1 twice, 2..6, 3, 2, 4..6, and the upgrade partner twice
    constexpr int kPartnerOfValue[kSlowDrawValues + 1] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 1, 1, 2,
                                                          3, 4, 5, 6, 3, 2, 4, 5, 6, 9, 9};
    if (value < 0 || value > kSlowDrawValues) return 0;
    return kPartnerOfValue[value];
}

void PartnerSelectionScript::created() {
    thisImage = fc::Ref<fc::Image>(imageWindow->getComponent<fc::Image>());
    thisImage2 = fc::Ref<fc::Image>(imageWindow2->getComponent<fc::Image>());
    buttonA = fc::Ref<fc::Button>(ChoosingA->getComponent<fc::Button>());
    buttonB = fc::Ref<fc::Button>(ChoosingB->getComponent<fc::Button>());
}

void PartnerSelectionScript::becameActive() {
    TextOfSpinRemaining->setActive(false);
    RestartSpin2->setActive(false);
    setCardsPressable(false);
    if (CharSpaceScript::continuedGame) {
        // the pair of the last battle goes on: nothing is drawn
        imageWindow->setActive(false);
        imageWindow2->setActive(false);
        stopButton->setActive(false);
        toEnemySelect->setActive(false);
        mainCharSelectText->setActive(false);
        cardDraw.settleNow();
        return;
    }
    startDraw();
}

// Both windows up and flipping fast, the stop button showing, the greeting on its way. The cards
// cannot be taken until they settle, the redraw after a fusion included.
void PartnerSelectionScript::startDraw() {
    setCardsPressable(false);
    imageWindow->setActive(true);
    imageWindow2->setActive(true);
    cardDraw.restart();
    stopButton->setActive(true);
    toEnemySelect->setActive(false);
    mainCharSelectText->setActive(false);
    // the hand-over to a battle takes the title down; every new draw brings it back
    partnerSelectText->setActive(true);
    delaySound = true;
    timer0 = kGreetingDelay;
}

void PartnerSelectionScript::fixedStep() {
    const float dt = world().fixedDeltaTime();
    takeResetRequest();
    waitToRedraw(dt);
    greet(dt);
    HealthBarFields::DestroyPrefChar = false;   // the pair about to be handed over must stay
    runDraw(dt);
    if (flipcard) showCards();
    RestartSpin->setActive(CharSpaceScript::restartSpin > 0);
}

void PartnerSelectionScript::takeResetRequest() {
    if (!fc::takeRequest(Resetting)) return;
    // A further request during the wait starts the 2.5 s over.
    delayRandomy = true;
    timerX = kRedrawDelay;
}

void PartnerSelectionScript::waitToRedraw(float dt) {
    if (!delayRandomy) return;
    timerX -= dt;
    if (timerX > 0) return;
    thisImage = fc::Ref<fc::Image>(imageWindow->getComponent<fc::Image>());
    startDraw();
    delayRandomy = false;
}

void PartnerSelectionScript::greet(float dt) {
    if (!delaySound) return;
    timer0 -= dt;
    if (timer0 > 0) return;
    SoundRequests::play(SoundRequests::ChooseYourPartnerOn);
    GalleryButton->setActive(true);
    delaySound = false;
}

void PartnerSelectionScript::runDraw(float dt) {
    const SlowingDraw::Flip due = cardDraw.step(dt);
    if (due == SlowingDraw::Flip::None) return;
    int values = kFastDrawValues;
    if (due != SlowingDraw::Flip::Fast)
        values = CharSpaceScript::canBeUpgraded ? kSlowDrawValues : kSlowDrawValuesNoUpgrade;
    randomizer = world().random().range(1, values + 1);
    randomizer2 = world().random().range(1, values + 1);
    flipcard = true;
    if (due == SlowingDraw::Flip::Last) startSequence(settle());
}

void PartnerSelectionScript::showCards() {
    partnerCharNumber = partnerOfDrawnValue(randomizer);
    partnerCharNumber2 = partnerOfDrawnValue(randomizer2);
    thisImage->picture = card[static_cast<std::size_t>(partnerCharNumber)];
    thisImage2->picture = card[static_cast<std::size_t>(partnerCharNumber2)];
    flipcard = false;
}

void PartnerSelectionScript::setCardsPressable(bool pressable) {
    buttonA->interactable = pressable;
    buttonB->interactable = pressable;
}

fc::Sequence PartnerSelectionScript::settle() {
    co_await fc::endOfFrame();
    co_await fc::waitSeconds(cardDraw.pace().settleWait);
    showCards();
    setCardsPressable(true);
    co_await fc::endOfFrame();
    if (CharSpaceScript::restartSpin > 0) RestartSpin2->setActive(true);
    TextOfSpinRemaining->setActive(true);
}

void PartnerSelectionScript::StopingButton() {
    SelectionCamScriptFields::numberOfTouches += 1;
    if (cardDraw.isStopped()) return;
    GalleryButton->setActive(false);
    SoundRequests::play(SoundRequests::actionButtonSourceOn);
    cardDraw.stop();
    SelectionCamScriptFields::destroyDummy = false;
    HealthBarFields::DestroyPrefChar = false;
    stopButton->setActive(false);
}

void PartnerSelectionScript::ChooseA() { choose(partnerCharNumber); }
void PartnerSelectionScript::ChooseB() { choose(partnerCharNumber2); }

void PartnerSelectionScript::choose(int partner) {
    SelectionCamScriptFields::numberOfTouches += 1;
    RestartSpin2->setActive(false);
    TextOfSpinRemaining->setActive(false);
    CharSpaceScript::partnerPickNumber = partner;
    CharSpaceScript::updateChar = true;
    PartnerDummySpawner::spawningPartnerChar = true;
    imageWindow->setActive(false);
    imageWindow2->setActive(false);
}

// A re-spin is only offered while one is left; a press that slips through at 0 (a button bound
// by hand, a stale tap) draws nothing.
void PartnerSelectionScript::ReSpinButton() {
    if (CharSpaceScript::restartSpin <= 0) return;
    SelectionCamScriptFields::numberOfTouches += 1;
    toEnemySelect->setActive(false);
    SelectionCamScriptFields::resetPartnerCharPick = true;
    cardDraw.flipAtNextStep();
    RestartSpin2->setActive(false);
    TextOfSpinRemaining->setActive(false);
    startDraw();
    CharSpaceScript::continuedGame = false;
    CharSpaceScript::restartSpin -= 1;
}

void PartnerSelectionScript::watchingAds() { AdRequests::showRewardAdNow = true; }

void PartnerSelectionScript::GoToEnemySelect() {
    SelectionCamScriptFields::numberOfTouches += 1;
    SoundRequests::play(SoundRequests::goToFightSceneOn);
    enemySelectScreen->setActive(true);
    PlayerScript::destroyPartner = false;
    mainCharSelectText->setActive(false);
    partnerSelectText->setActive(false);
    mapButtons->setActive(false);
    CharSpaceScript::continuedGame = false;
    ViewerStageScript::ViewerStageDestroyer = true;
    ViewerCharSpawner::destroyingTheViewerCharacter = true;
    startSequence(handOver());
}

// The battle spawners take the pair one after the other; the screen closes with the second.
fc::Sequence PartnerSelectionScript::handOver() {
    co_await fc::endOfFrame();
    SpawnerA::spawningMainChar = true;
    co_await fc::endOfFrame();
    SpawnerB::spawningPartner = true;
    gameObject().setActive(false);
}

void PartnerSelectionScript::addOperations() {
    // Keyed moments look these strings up, so renaming a method must leave its string unchanged.
    fc::addOperations<PartnerSelectionScript>({
        {"StopingButton", &PartnerSelectionScript::StopingButton},
        {"ChooseA", &PartnerSelectionScript::ChooseA},
        {"ChooseB", &PartnerSelectionScript::ChooseB},
        {"ReSpinButton", &PartnerSelectionScript::ReSpinButton},
        {"watchingAds", &PartnerSelectionScript::watchingAds},
        {"GoToEnemySelect", &PartnerSelectionScript::GoToEnemySelect},
    });
}
