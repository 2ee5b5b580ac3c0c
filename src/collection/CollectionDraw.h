// What the two card draws after a won battle have in common. The cards flip fast through twelve
// heroes until the player stops them; they slow down and settle, and the player takes a settled
// card as the new main hero or goes on with the same pair. CollectionCard1 (one card, with a
// rewarded video on offer) and CollectionCard (two cards) are the two draws.
#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Sequence.h"
#include "platform/Ui.h"
#include "selection/SlowingDraw.h"

class CollectionDraw : public fc::Component {
public:
    // How the draw last ended: still open (or never ended), a card taken, the pair kept.
    enum class Ending { Open, CardTaken, PairKept };

    // scene data
    fc::Ref<fc::GameObject> imageWindow;   // the first (or only) card window
    fc::Ref<fc::GameObject> StopButton;
    fc::Ref<fc::GameObject> partnerSelection;    // the partner screen, opened when the draw ends
    fc::Ref<fc::GameObject> youWinText;          // hidden when the draw ends
    fc::Ref<fc::GameObject> ContinueNextStage;   // the buttons to go on, shown once the cards settle
    // the card pictures of drawn values 1..12: base heroes 1..7, then FireJack, DogBotPlus,
    // GundartPlus, parkerPlus, IronJetPlus
    std::string card1, card2, card3, card4, card5, card6, card7, card8, card9, card10, card11, card12;

    static constexpr int kCardCount = 12;   // drawn values 1..12

    // The main hero a card makes (1..7 as they are, 8..12 the first fused forms 10..14); 0 for
    // anything outside 1..12.
    [[nodiscard]] static int mainHeroPickOfCard(int value);
    // The picture of drawn value 1..12; empty outside.
    [[nodiscard]] const std::string& cardPicture(int value) const;

    [[nodiscard]] bool isStopped() const { return cardDraw.isStopped(); }
    [[nodiscard]] bool hasSettled() const { return cardDraw.hasSettled(); }
    [[nodiscard]] int firstCard() const { return randomizer; }
    [[nodiscard]] Ending ending() const { return ending_; }
    // A card has been taken or the pair kept, and the draw is on its way out.
    [[nodiscard]] bool isLeaving() const { return leaving_; }

    void becameActive() override;

    // buttons
    void InsertMainChar();      // take the (first) card as the new main hero, once settled
    void UseCurrentChar();      // go on with the current main hero and partner
    void RestartCharSelect();   // flip again

protected:
    // One frame of flipping: the draw's step and the pictures.
    void flipCards();
    // Takes the card of `value` once the cards have settled.
    void takeCard(int value);
    void stop();

    // what differs between the draws
    virtual void drawCards() = 0;   // draw each card's value, 1..12
    virtual void showCards() = 0;   // put each card's picture on its window
    virtual void takeWindowImages() = 0;
    virtual void clearDummyBeforeSamePair() {}   // the two-card draw clears the hub's dummy request at once
    virtual void clearDummyInSamePair() {}       // the single-card draw clears it in the sequence

    [[nodiscard]] int drawValue();
    static void showPicture(fc::Image* image, const std::string& picture);

    SlowingDraw cardDraw;        // stopped by the player; settled, the cards can be taken
    bool flippingcard = false;   // the card pictures must be refreshed
    int randomizer = 1;          // drawn value of the first (or only) card, 1..12
    fc::Ref<fc::Image> thisImage;

private:
    Ending ending_ = Ending::Open;
    bool leaving_ = false;

    void readyForNextDraw();
    fc::Sequence settling();
    fc::Sequence newHero(int value);
    fc::Sequence samePair();
};
