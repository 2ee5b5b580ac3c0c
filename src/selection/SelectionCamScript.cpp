// The hub's frame, in its after-frame update:
//   gallery and mission-button requests, the glow, the cameras, the three slides (main hero,
//   partner, merge), the fusion, partner and pick resets, the fusion decision, the touch counter.
// Then the buttons, the fusion calculation, and the unlock and gallery sequences.
#include "selection/SelectionCamScript.h"

#include <array>
#include <string>

#include "battle/PlayerScript.h"
#include "battle/PlayerTurnScript.h"
#include "platform/Operations.h"
#include "platform/Request.h"
#include "platform/World.h"
#include "selection/CharSpaceScript.h"
#include "selection/MainDummySpawner.h"
#include "selection/PartnerSelectionScript.h"
#include "selection/Roster.h"
#include "signals/AdRequests.h"
#include "signals/HealthBarFields.h"
#include "signals/OpenedCharScriptFields.h"
#include "signals/SaveManagerFields.h"
#include "signals/SoundRequests.h"
#include "staging/SpawnerParticle.h"

namespace {

// A container has arrived once its x is within these of its destination's (the stage lays the
// middle, the main hero's place and the partner's place out along +x in that order).
constexpr float kArrivalMargin = 0.1f;
// The merge runs the other way, from the partner's place back along -x to the main hero's, so
// slideMerge tests the far side: with the destination at x 3, the slide ends once Container2 is at
// 3.2 or less.
constexpr float kMergeMargin = 0.2f;
constexpr float kPartnerSlideFactor = 1.5f;   // the partner (and the merge) slides half again as fast

constexpr int kFirstFusedPick = 10;
constexpr int kLastFusedPick = 34;

void show(fc::Ref<fc::GameObject>& o, bool shown) { o->setActive(shown); }

}   // namespace

// ---- entry and leaving ----

void SelectionCamScript::becameActive() {
    numberOfTouches = 1;
    matBrightness = 1;
    lightMat = newMat;
    mainCanvas = MainObject->getComponent<fc::Canvas>();
    mainCanvas->setEnabled(false);   // the after-frame update brings it back
    destination1Pos = Destination1;
    destination2Pos = Destination2;
    enterStage();
    startSequence(entrySounds());
}

void SelectionCamScript::enterStage() {
    PlayerTurnScript::playState = PlayState::kNoBattle;   // no battle runs while the hub is up
    HealthBarFields::DestroyPrefChar = true;              // any fighters left from a battle go
    show(Background, true);
    show(enemySelectionButton, false);
    clearStage();
    // becameInactive leaves destroyDummy raised, so entry has to lower it. clearStage leaves it
    // alone because restartPickWhenAsked shares that method and wants the flag up.
    destroyDummy = false;
    show(ShowingMap, true);
    show(UpdateContainer, true);
    show(mapButtonShow, false);
}

// Both containers back at the middle, the boxes hidden, every stage state cleared.
void SelectionCamScript::clearStage() {
    putAtMiddle(*Container1);
    putAtMiddle(*Container2);
    show(StatBox1, false);
    show(StatBox2, false);
    show(ScreentTextImageA, true);
    show(ScreentTextImageB, true);
    SpawnerParticle::spawnSpaceParticle = true;

    // mainCharSpawned is not among these flags: entry keeps the value it finds, while
    // restartPickWhenAsked clears it itself.
    partnerCharSpawned = false;
    mainCharPlaced = false;
    partnerCharPlaced = false;
    destroyJustPartnerDummy = false;
    canFuse = false;
    mergeChar = false;
    fusionCalculation = false;
    goToEnemySelectScreenTrue = false;
    PartnerSelectionScript::Resetting = false;
    MainDummySpawner::WaitForParticles = false;
    showFusionPage(false);
}

fc::Sequence SelectionCamScript::entrySounds() {
    SoundRequests::FightMusicOff = true;
    SoundRequests::SelectMusic = true;
    co_await fc::endOfFrame();
    SoundRequests::SoundPlay = true;
}

void SelectionCamScript::becameInactive() {
    // Only what is still there: the hub may go with the scene around it.
    // The gallery button goes too: it belongs to the selection screens, and a battle has no gallery.
    for (fc::Ref<fc::GameObject>* o : {&Background, &UpdateContainer, &mapButtonShow, &ShowingMap, &ViewerButton})
        if (fc::GameObject* g = o->get()) g->setActive(false);
    destroyDummy = true;
}

// ---- the after-frame update ----

void SelectionCamScript::afterFrameUpdate() {
    // The order matters. slidePartner starts the decision timer before decideFusion counts it
    // down, so the arrival frame's time already counts. takeFusionRequest and the resets come
    // before decideFusion, so a fusion or reset asked for in this frame keeps the decision from
    // opening the page or showing the mission button. A forced fusion is taken after slideMerge,
    // so its merge slide starts on the next frame.
    closeGalleryWhenAsked();
    showMissionButtonWhenAsked();
    raiseGlow();
    keepCamerasRight();
    notRatatedEnough = false;   // the main hero's turn is done by its slide
    slideMainHero();
    slidePartner();
    slideMerge();
    takeFusionRequest();
    resetPartnerWhenAsked();
    restartPickWhenAsked();
    decideFusion();
    askInterstitialAfterSixPresses();
}

void SelectionCamScript::closeGalleryWhenAsked() {
    if (fc::takeRequest(DeactivateViewer)) startSequence(galleryClosing());
}

void SelectionCamScript::showMissionButtonWhenAsked() {
    if (fc::takeRequest(goToEnemySelectScreenTrue)) show(enemySelectionButton, true);
}

// ActivateFusion drops the brightness to 0.2 and this raises it by one per second, so the glow
// takes 0.8 s to return. At 1 or more nothing is written to the material; the last step may write
// slightly more than 1.
void SelectionCamScript::raiseGlow() {
    if (matBrightness >= 1) return;
    matBrightness += world().deltaTime();
    if (fc::MaterialRef& glow = lightMat) glow->setFloat(kGlowProperty, matBrightness);
}

void SelectionCamScript::keepCamerasRight() {
    if (mainCam->activeSelf()) mainCam->setActive(false);
    if (!mainCanvas->isEnabled()) mainCanvas->setEnabled(true);
}

// Each call covers a fraction of what is left, so the container eases in and may never land
// exactly, which is why the callers test a margin. At speed 2 and a 0.02 s frame the main hero
// covers 4% of the rest; the partner, at factor 3, covers 6%. Local values are copied across, so
// the container's and the destination's parents need to share the same space.
void SelectionCamScript::slideToward(fc::GameObject& container, const fc::GameObject& destination, float factor) {
    fc::Transform& t = container.transform();
    const fc::Transform& to = destination.transform();
    const float step = world().deltaTime() * factor;
    t.localPosition = fc::lerpClamped(t.localPosition, to.localPosition, step);
    t.localRotation = fc::lerpRotationClamped(t.localRotation, to.localRotation, step);
}

void SelectionCamScript::slideMainHero() {
    if (!mainCharSpawned || mainCharPlaced) return;
    slideToward(*Container1, *destination1Pos, speed);
    if (Container1->transform().localPosition.x < destination1Pos->transform().localPosition.x - kArrivalMargin) return;
    show(PartnerSelectionButton, true);
    show(StatBox1, true);
    show(mapButtonShow, true);
    SoundRequests::play(SoundRequests::PulseSoundOn);
    notRatatedEnough = true;
    mainCharPlaced = true;
}

void SelectionCamScript::slidePartner() {
    if (!partnerCharSpawned || partnerCharPlaced) return;
    slideToward(*Container2, *destination2Pos, speed * kPartnerSlideFactor);
    if (Container2->transform().localPosition.x < destination2Pos->transform().localPosition.x - kArrivalMargin) return;
    // The recipe is looked up at once, but decideFusion acts on it only after the 0.4 s delay. A
    // continued game starts no decision, so the mission button has to be shown here.
    if (CharSpaceScript::continuedGame) {
        show(enemySelectionButton, true);   // the pair of the last battle goes on: no fusion offer
    } else {
        calculationTimer = kDecisionDelay;
        runFusionCalculation();
        fusionCalculation = true;
    }
    show(StatBox2, true);
    mainCanvas->setEnabled(true);
    SoundRequests::play(SoundRequests::PulseSoundOn);
    partnerCharPlaced = true;
}

void SelectionCamScript::slideMerge() {
    if (!mergeChar) return;
    show(StatBox1, false);
    show(StatBox2, false);
    slideToward(*Container2, *destination1Pos, speed * kPartnerSlideFactor);
    if (Container2->transform().localPosition.x > destination1Pos->transform().localPosition.x + kMergeMargin) return;
    destroyDummy = true;                        // both dummies vanish in the burst
    MainDummySpawner::SpawnFusionChar = true;   // the fused dummy follows in the main hero's place
    SoundRequests::play(SoundRequests::boomSoundOn);
    startSequence(unlockFusedChar());
    // Clearing mergeChar ends the slide, so the burst, the spawn and the unlock are asked for once
    // per merge. partnerCharPlaced stays true and Container2 stays beside the main hero until
    // resetPartner or clearStage moves it back.
    mergeChar = false;
}

void SelectionCamScript::takeFusionRequest() {
    if (fc::takeRequest(forceFusion)) ActivateFusion();
}

// Undoes only the partner's half of the stage: the main hero stays placed, and StatBox1 is shown
// again because slideMerge hides it.
void SelectionCamScript::resetPartner() {
    destroyJustPartnerDummy = true;
    show(StatBox2, false);
    show(StatBox1, true);
    putAtMiddle(*Container2);
    partnerCharSpawned = false;
    // fusionCalculation may still be true after a pair without a recipe; with this flag down,
    // decideFusion stays idle instead of showing the mission button again.
    partnerCharPlaced = false;
    show(enemySelectionButton, false);
}

void SelectionCamScript::resetPartnerWhenAsked() {
    if (fc::takeRequest(resetPartnerCharPick)) resetPartner();
    if (fc::takeRequest(resetPartnerCharPick2)) {
        resetPartner();
        PartnerSelectionScript::Resetting = true;   // the partner draw starts again for the fused hero
    }
}

void SelectionCamScript::restartPickWhenAsked() {
    if (!fc::takeRequest(restartPlayerPicking)) return;
    matBrightness = 1;
    lightMat = newMat;
    mainCanvas->setEnabled(false);
    show(Background, true);
    HealthBarFields::DestroyPrefChar = true;
    CharSpaceScript::continuedGame = false;
    mainCharSpawned = false;
    MainDummySpawner::unInteruptedFusion = false;   // a fused dummy still to come is cancelled
    clearStage();
    show(enemySelectionButton, false);
    destroyDummy = true;
}

// Without a recipe, fusionCalculation stays true and the timer stays at or below zero, so the
// mission button is shown again on each update until the partner is reset, the stage is cleared or
// a fusion starts.
void SelectionCamScript::decideFusion() {
    if (!fusionCalculation || !partnerCharPlaced) return;
    calculationTimer -= world().deltaTime();
    if (calculationTimer > 0) return;
    if (fc::takeRequest(canFuse)) {
        showFusionPage(true);
        // canFuse has just been taken, so another pass would fall into the else branch and show
        // the mission button while the page is open.
        fusionCalculation = false;
    } else {
        show(enemySelectionButton, true);
    }
}

// The counter starts at 1, not 0: the sixth counted press makes it 7, which is above 6, so the
// request goes out and the count returns to 1. ActivateFusion and updateButton do not count.
void SelectionCamScript::askInterstitialAfterSixPresses() {
    if (numberOfTouches <= kTouchesPerInterstitial) return;
    AdRequests::showInterstitialAdNow = true;
    numberOfTouches = 1;
}

// ---- helpers ----

void SelectionCamScript::putAtMiddle(fc::GameObject& container) {
    container.transform().setPosition(MiddleSection->transform().position());
    container.transform().localRotation = MiddleSection->transform().localRotation;
}

void SelectionCamScript::showFusionPage(bool shown) { show(fusionPage, shown); }

// ---- the fusion ----

void SelectionCamScript::runFusionCalculation() {
    const int fused = Roster::fusionResult(CharSpaceScript::charPickNumber, CharSpaceScript::partnerPickNumber,
                                           CharSpaceScript::canBeUpgraded);
    if (fused) offerFusion(fused);
}

// Only prepares the offer. charPickNumber stays the main hero's until ActivateFusion copies
// fusionCharNumber into it, so a skipped fusion leaves the pick alone.
void SelectionCamScript::offerFusion(int fusedPick) {
    CharSpaceScript::fusionCharNumber = fusedPick;
    fusedImage = fusedPictureOf(fusedPick);
    FusionedChar = fusedTemplateOf(fusedPick);
    canFuse = true;
}

fc::TemplateRef SelectionCamScript::fusedTemplateOf(int pick) const {
    // Entries stand in pick order, so pick 17 reads index 7, BlackFireJackChar. The table is
    // rebuilt on each call from this hub's fields; a static one would keep the values of its first
    // use.
    const std::array<fc::TemplateRef, 25> byPick{
        FireJackChar,         DogBotPlusChar,           GundartPlusChar,      parkerPlusChar,
        IronJetPlusChar,      hellManPlusChar,          silverThanksPlusChar, BlackFireJackChar,
        BlackDogBotPlusChar,  BlackGundartPlusChar,     BlackparkerPlusChar,  BlackIronJetPlusChar,
        BlackhellManPlusChar, GoldsilverThanksPlusChar, PrimeDogBotChar,      CrimsonGundartChar,
        BigJackChar,          HellMachineChar,          ZedUltraChar,         UltimateParkerChar,
        BeliantChar,          CaptainStarChar,          InsectBotChar,        OrbWarriorChar,
        UltraNinjaChar,
    };
    // The range check must come before the cast: pick 9 would give -1, which turns into a huge
    // unsigned index.
    if (pick < kFirstFusedPick || pick > kLastFusedPick) return nullptr;
    return byPick[static_cast<std::size_t>(pick - kFirstFusedPick)];
}

// Uses the same pick order as fusedTemplateOf, so a character must hold the same position in both
// tables. The table stores addresses, so the result refers to the hub's own string and lasts only
// as long as the hub.
const std::string& SelectionCamScript::fusedPictureOf(int pick) const {
    const std::array<const std::string*, 25> byPick{
        &FireJackImage,       &DogBotImage,       &GundartImage,       &parkerImage,           &IronJetImage,
        &hellManImage,        &silverThanksImage, &BlackFireJackImage, &BlackDogBotImage,      &BlackGundartImage,
        &BlackparkerImage,    &BlackIronJetImage, &BlackhellManImage,  &GoldsilverThanksImage, &PrimeDogBotImage,
        &CrimsonGundartImage, &BigJackImage,      &HellMachineImage,   &ZedUltraImage,         &UltimateParkerImage,
        &BeliantImage,        &CaptainStarImage,  &InsectBotImage,     &OrbWarriorImage,       &UltraNinjaImage,
    };
    static const std::string kNone;
    if (pick < kFirstFusedPick || pick > kLastFusedPick) return kNone;
    return *byPick[static_cast<std::size_t>(pick - kFirstFusedPick)];
}

fc::Sequence SelectionCamScript::unlockFusedChar() {
    const int galleryNumber = Roster::galleryNumberOfPick(CharSpaceScript::fusionCharNumber);
    // A number of 0 (not a fused pick) and a character already opened both skip this block, so the
    // save request and the notice come only with a first unlock.
    if (galleryNumber > 0 && !OpenedCharScriptFields::openChar(galleryNumber, world().log())) {
        SaveManagerFields::charToOpen = galleryNumber;
        SaveManagerFields::executeSave =
            true;   // written on the save manager's next frame, long before the fused dummy
        show(GalleryNotif, true);
        OpenedCharScriptFields::openChar(galleryNumber, world().log()) = true;
    }
    // Nothing follows the wait; the co_await is what makes this function a coroutine that can
    // return a Sequence.
    co_await fc::endOfFrame();
}

// ---- buttons ----

void SelectionCamScript::ActivateFusion() {
    showFusionPage(false);
    matBrightness = kFusionGlowStart;
    PlayerScript::ChangeMat = true;   // both dummies take the glow
    PlayerScript::ChangeMat2 = true;
    SoundRequests::play(SoundRequests::actionButtonSourceOn);
    // From here the fused pick counts as the main hero, so a later partner is matched against it.
    // unlockFusedChar reads fusionCharNumber when the merge ends, so that value must stay
    // unchanged until then.
    CharSpaceScript::charPickNumber = CharSpaceScript::fusionCharNumber;
    canFuse = false;
    // Stops a pending decision; with this still true, decideFusion could bring up the mission
    // button during the merge.
    fusionCalculation = false;
    mergeChar = true;
}

void SelectionCamScript::SkipFusion() {
    ++numberOfTouches;
    showFusionPage(false);
    show(enemySelectionButton, true);
}

void SelectionCamScript::ViewMapButton() {
    ++numberOfTouches;
    show(MapPanel, true);
}

void SelectionCamScript::closeMapButton() {
    ++numberOfTouches;
    show(MapPanel, false);
}

void SelectionCamScript::updateButton() {
    // Refused (with a log line) unless it is an http or https address.
    world().app().openAddress(storePageAddress);
}

void SelectionCamScript::WhatNewUpdateButton() {
    ++numberOfTouches;
    show(newUpdateImageContainer, true);
}

void SelectionCamScript::GalleryButton() { startSequence(galleryOpening()); }

// ---- the gallery ----

fc::Sequence SelectionCamScript::galleryOpening() {
    ++numberOfTouches;
    // The gallery's camera object comes on a frame before the hub's camera goes off, so the two
    // overlap rather than leave a gap. This component has to stay active meanwhile, since
    // afterFrameUpdate takes the DeactivateViewer request.
    show(ViewerCam, true);
    co_await fc::endOfFrame();
    for (fc::Ref<fc::GameObject>* o : {&StopButton, &StopButton2, &CardView1, &CardView2, &CardView3, &Canvas2,
                                       &mapButtonShow, &ViewerButton, &updateButtonShow})
        show(*o, false);
    ThisCam->setEnabled(false);
}

fc::Sequence SelectionCamScript::galleryClosing() {
    ++numberOfTouches;
    show(ViewerCam, false);
    co_await fc::endOfFrame();
    ThisCam->setEnabled(true);
    show(StopButton, true);
    show(CardView1, true);
    show(Canvas2, true);
    show(MainObject, false);   // the hub's canvas comes back afresh
    co_await fc::endOfFrame();
    show(MainObject, true);
    show(mapButtonShow, true);
    show(ViewerButton, true);
}

// The strings are the names callers use, so renaming a method must leave its string as it is.
void SelectionCamScript::addOperations() {
    fc::addOperations<SelectionCamScript>({
        {"ActivateFusion", &SelectionCamScript::ActivateFusion},
        {"SkipFusion", &SelectionCamScript::SkipFusion},
        {"ViewMapButton", &SelectionCamScript::ViewMapButton},
        {"closeMapButton", &SelectionCamScript::closeMapButton},
        {"updateButton", &SelectionCamScript::updateButton},
        {"WhatNewUpdateButton", &SelectionCamScript::WhatNewUpdateButton},
        {"GalleryButton", &SelectionCamScript::GalleryButton},
    });
}
