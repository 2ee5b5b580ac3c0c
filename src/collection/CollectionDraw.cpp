#include "collection/CollectionDraw.h"

#include <array>

#include "battle/PlayerTurnScript.h"
#include "platform/World.h"
#include "selection/MainDummySpawner.h"
#include "selection/PartnerDummySpawner.h"
#include "selection/SelectionCamScript.h"
#include "signals/AdRequests.h"
#include "signals/CameraRequests.h"
#include "signals/HealthBarFields.h"
#include "signals/SelectionPicks.h"

namespace {
// Values 8..12 stand for the first fused forms, picks 10..14.
constexpr int kFirstFusedCard = 8;
constexpr int kFusedPickOffset = 2;
constexpr float kSamePairStep = 0.1f;   // seconds between the same pair's spawn requests
const std::string kNoPicture;
}   // namespace

int CollectionDraw::mainHeroPickOfCard(int value) {
    if (value < 1 || value > kCardCount) return 0;
    return value < kFirstFusedCard ? value : value + kFusedPickOffset;
}

const std::string& CollectionDraw::cardPicture(int value) const {
    const std::array<const std::string*, kCardCount> byValue{&card1, &card2, &card3, &card4,  &card5,  &card6,
                                                             &card7, &card8, &card9, &card10, &card11, &card12};
    if (value < 1 || value > kCardCount) return kNoPicture;
    return *byValue[static_cast<std::size_t>(value - 1)];
}

int CollectionDraw::drawValue() { return world().random().range(1, kCardCount + 1); }

void CollectionDraw::showPicture(fc::Image* image, const std::string& picture) {
    if (image) image->picture = picture;
}

void CollectionDraw::becameActive() {
    // Every opening starts a fresh fast draw.
    takeWindowImages();
    ending_ = Ending::Open;
    leaving_ = false;
    cardDraw.open();
    StopButton->setActive(true);
    ContinueNextStage->setActive(false);
}

// Every flip, fast or slowing, draws from all twelve cards.
void CollectionDraw::flipCards() {
    const SlowingDraw::Flip due = cardDraw.step(world().deltaTime());
    if (due != SlowingDraw::Flip::None) {
        drawCards();
        flippingcard = true;
        if (due == SlowingDraw::Flip::Last) startSequence(settling());
    }
    if (fc::takeRequest(flippingcard)) showCards();
}

fc::Sequence CollectionDraw::settling() {
    co_await fc::waitSeconds(cardDraw.pace().settleWait);
    flippingcard = true;
    ContinueNextStage->setActive(true);
}

void CollectionDraw::stop() {
    cardDraw.stop();
    StopButton->setActive(false);
}

// --- buttons ---

void CollectionDraw::InsertMainChar() { takeCard(randomizer); }

void CollectionDraw::takeCard(int value) {
    // Before the cards settle the buttons do nothing; once the draw is ending, a second press
    // (the other card, the same pair) changes nothing.
    if (!cardDraw.hasSettled() || leaving_) return;
    leaving_ = true;
    startSequence(newHero(value));
    AdRequests::showInterstitialAdNow = true;
}

void CollectionDraw::UseCurrentChar() {
    if (leaving_) return;
    leaving_ = true;
    AdRequests::showInterstitialAdNow = true;
    PlayerTurnScript::playState = PlayState::kNoBattle;
    SelectionPicks::continuedGame = true;
    clearDummyBeforeSamePair();
    HealthBarFields::DestroyPrefChar = true;
    startSequence(samePair());
}

void CollectionDraw::RestartCharSelect() {
    if (leaving_) return;
    cardDraw.restart();
    StopButton->setActive(true);
}

// --- sequences ---

// The card's hero leads from now on: the battle's characters go, the selection stage spawns the
// new main hero, and the partner screen draws a partner for it. The bonuses won so far belonged
// to the old hero.
fc::Sequence CollectionDraw::newHero(int value) {
    SelectionPicks::charPickNumber = mainHeroPickOfCard(value);
    SelectionPicks::continuedGame = false;
    co_await fc::endOfFrame();

    SelectionPicks::updateChar = true;
    CameraRequests::selectionCamOn = true;
    CameraRequests::camChangeNow = true;
    HealthBarFields::DestroyPrefChar = true;
    SelectionCamScript::destroyDummy = false;
    MainDummySpawner::spawningMainChar = true;
    partnerSelection->setActive(true);
    co_await fc::endOfFrame();

    SelectionCamScript::mainCharPlaced = false;
    youWinText->setActive(false);
    SelectionPicks::mergeBonusAttack = 0;
    SelectionPicks::bonusHealth = 0;
    SelectionPicks::bonusSpecial = 0;
    SelectionPicks::bonusSpeed = 0;
    PlayerTurnScript::playState = PlayState::kNoBattle;
    readyForNextDraw();
    ending_ = Ending::CardTaken;
    gameObject().setActive(false);
}

// The same pair is spawned again on the selection stage; the partner screen, seeing the game
// continued, draws nothing and the hub offers the missions. The bonuses stay.
fc::Sequence CollectionDraw::samePair() {
    cardDraw.restart();
    // The choice is made: for the 0.2 s the draw still stands over the stage it shows neither its
    // stop button nor its choices (the next opening brings the stop button back).
    StopButton->setActive(false);
    ContinueNextStage->setActive(false);
    partnerSelection->setActive(true);
    youWinText->setActive(false);
    CameraRequests::selectionCamOn = true;
    CameraRequests::camChangeNow = true;
    co_await fc::waitSeconds(kSamePairStep);

    clearDummyInSamePair();
    MainDummySpawner::spawningMainChar = true;
    co_await fc::waitSeconds(kSamePairStep);

    PartnerDummySpawner::spawningPartnerChar = true;
    ending_ = Ending::PairKept;
    gameObject().setActive(false);
}

void CollectionDraw::readyForNextDraw() {
    cardDraw.restart();
    StopButton->setActive(true);
}
