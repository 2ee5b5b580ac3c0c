#include "selection/MainSelectionScript.h"

#include "platform/Operations.h"
#include "platform/World.h"
#include "selection/CharSpaceScript.h"
#include "selection/MainDummySpawner.h"
#include "selection/SelectionCamScript.h"
#include "signals/HealthBarFields.h"
#include "signals/SoundRequests.h"
#include "viewer/ViewerStageScript.h"
#include "viewer/ViewerStageSpawner.h"

namespace {
// The slowing flips draw from 18 values: heroes 1 to 5 three times each, 6 twice, 7 once.
constexpr int kSlowDrawValues = 18;
constexpr int kFastDrawValues = 7;
constexpr float kGreetingDelay = 0.6f;

}   // namespace

// Both phases share this table. The fast draw uses only values 1 to 7, which map to themselves;
// the slowing draw uses all 18, so 8 gives hero 1, 13 gives hero 6 and 18 gives hero 5.
int MainSelectionScript::heroOfDrawnValue(int value) {
    // values 1..7 are the seven heroes, then 1..5 again, 6, and 1..5 once more
    constexpr int kHeroOfValue[kSlowDrawValues + 1] = {0, 1, 2, 3, 4, 5, 6, 7, 1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5};
    // Guards the table's bounds; the result 0 selects the unused card entry.
    if (value < 0 || value > kSlowDrawValues) return 0;
    return kHeroOfValue[value];
}

void MainSelectionScript::becameActive() {
    openDraw();
    // the stage is cleared for the new pick
    SelectionCamScript::restartPlayerPicking = true;
    enemy3SelectScreen->setActive(false);
    MapShowButton->setActive(false);
}

void MainSelectionScript::openDraw() {
    imageWindow->setActive(true);
    thisImage = fc::Ref<fc::Image>(imageWindow->getComponent<fc::Image>());
    cardDraw.open();
    stopButton->setActive(true);
    SelectionPanelButton->setActive(true);
    // the partner screen and the hand-over to a battle take the title down
    heroSelectText->setActive(true);
    toPartnerSelect->setActive(false);
    partnerSelectScreen->setActive(false);
    enemy1SelectScreen->setActive(false);
    enemy2SelectScreen->setActive(false);
    cardclose = false;
    timer0 = kGreetingDelay;
    DelaySound = true;
}

void MainSelectionScript::fixedStep() {
    const float dt = world().fixedDeltaTime();
    greet(dt);
    closeWindow(dt);
    runDraw(dt);
    takeResetRequest();
    if (flipcard) showCard();
}

// The voice asks for a hero, and the gallery's default stage is put up behind the scenes.
void MainSelectionScript::greet(float dt) {
    if (!DelaySound) return;
    timer0 -= dt;
    if (timer0 > 0) return;
    SoundRequests::play(SoundRequests::ChooseYourHeroOn);
    startSequence(viewerStage());
    MapShowButton->setActive(false);
    DelaySound = false;
}

// Counted before the draw's step, so the second after the last flip starts at the next step.
void MainSelectionScript::closeWindow(float dt) {
    if (!cardclose) return;
    timer -= dt;
    if (timer > 0) return;
    imageWindow->setActive(false);
    cardclose = false;
}

// The fast flips show the seven heroes alike; the slowing flips, the last of which is the hero,
// favour heroes 1 to 5. The window closes a second after the last flip.
void MainSelectionScript::runDraw(float dt) {
    const SlowingDraw::Flip due = cardDraw.step(dt);
    if (due == SlowingDraw::Flip::None) return;
    const int values = due == SlowingDraw::Flip::Fast ? kFastDrawValues : kSlowDrawValues;
    randomizer = world().random().range(1, values + 1);
    flipcard = true;
    if (due != SlowingDraw::Flip::Last) return;
    timer = 1;
    cardclose = true;
    startSequence(settle());
}

void MainSelectionScript::takeResetRequest() {
    if (!resetMenu) return;
    // Hidden until viewerStage(), started by the greeting that openDraw() arms again, shows it.
    ViewerButton->setActive(false);
    openDraw();
    SelectionCamScript::restartPlayerPicking = true;
    resetMenu = false;
}

void MainSelectionScript::showCard() {
    maincharNumber = heroOfDrawnValue(randomizer);
    thisImage->picture = card[static_cast<std::size_t>(maincharNumber)];
    flipcard = false;
}

fc::Sequence MainSelectionScript::settle() {
    co_await fc::endOfFrame();
    co_await fc::waitSeconds(cardDraw.pace().settleWait);
    showCard();
    CharSpaceScript::charPickNumber = maincharNumber;
    CharSpaceScript::updateChar = true;
    MainDummySpawner::spawningMainChar = true;
}

fc::Sequence MainSelectionScript::viewerStage() {
    // The destroy request stays up for 0.2 s and is lowered a frame before the new stage is
    // requested, so the two requests never stand together in this sequence.
    ViewerStageScript::ViewerStageDestroyer = true;
    ViewerStageSpawner::StagePrefabX = ViewerDefaultStage;
    constexpr float kStageSwapSeconds = 0.2f;   // the old stage is gone before the new one comes
    co_await fc::waitSeconds(kStageSwapSeconds);
    ViewerStageScript::ViewerStageDestroyer = false;
    co_await fc::endOfFrame();
    ViewerStageSpawner::spawningViewerStage = true;
    co_await fc::endOfFrame();
    ViewerButton->setActive(true);
}

// The stopped draw is the pick: the direct choice goes with the stop button, or a second hero
// would be spawned onto the stand beside the first.
void MainSelectionScript::StopingButton() {
    SelectionCamScript::numberOfTouches += 1;
    if (cardDraw.isStopped()) return;
    cardDraw.stop();
    SelectionCamScript::destroyDummy = false;
    SoundRequests::play(SoundRequests::actionButtonSourceOn);
    HealthBarFields::DestroyPrefChar = false;
    ViewerButton->setActive(false);
    stopButton->setActive(false);
    SelectionPanel->setActive(false);
    SelectionPanelButton->setActive(false);
}

// A choice made once a hero is picked (a press that reached the panel after the stop) changes
// nothing: the stand keeps the hero it has.
void MainSelectionScript::chooseChar(int hero) {
    SelectionCamScript::numberOfTouches += 1;
    SelectionPanel->setActive(false);
    if (cardDraw.isStopped()) return;
    SelectionPanelButton->setActive(false);
    cardDraw.settleNow();
    SoundRequests::play(SoundRequests::actionButtonSourceOn);
    SelectionCamScript::destroyDummy = false;
    HealthBarFields::DestroyPrefChar = false;
    stopButton->setActive(false);
    timer = 1;
    cardclose = true;
    CharSpaceScript::charPickNumber = hero;
    CharSpaceScript::updateChar = true;
    maincharNumber = hero;
    thisImage->picture = card[static_cast<std::size_t>(hero)];
    MainDummySpawner::spawningMainChar = true;
}

void MainSelectionScript::OpenSelectionPanel() { SelectionPanel->setActive(true); }

void MainSelectionScript::CloseSelectionPanel() {
    ViewerButton->setActive(true);
    SelectionPanel->setActive(false);
}

void MainSelectionScript::GoToPartnerSelect() {
    SoundRequests::play(SoundRequests::ButtonClick1On);
    partnerSelectScreen->setActive(true);
    gameObject().setActive(false);
}

void MainSelectionScript::addOperations() {
    fc::addOperations<MainSelectionScript>({
        {"StopingButton", &MainSelectionScript::StopingButton},
        {"ChooseChar1", &MainSelectionScript::ChooseChar1},
        {"ChooseChar2", &MainSelectionScript::ChooseChar2},
        {"ChooseChar3", &MainSelectionScript::ChooseChar3},
        {"ChooseChar4", &MainSelectionScript::ChooseChar4},
        {"ChooseChar5", &MainSelectionScript::ChooseChar5},
        {"OpenSelectionPanel", &MainSelectionScript::OpenSelectionPanel},
        {"CloseSelectionPanel", &MainSelectionScript::CloseSelectionPanel},
        {"GoToPartnerSelect", &MainSelectionScript::GoToPartnerSelect},
    });
}
