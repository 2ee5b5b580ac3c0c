/*
 * Adds a second value and window to the base draw: flipCards draws and shows both cards through
 * the overrides below, then equal values are separated.
 */
#include "collection/CollectionCard.h"

#include "selection/SelectionCamScript.h"

void CollectionCard::frameUpdate() {
    flipCards();
    keepCardsApart();
}

// The second card is drawn again, even after settling, until it differs from the first.
void CollectionCard::keepCardsApart() {
    if (randomizer != randomizer2) return;
    // With 4 and 4, flipCards has already shown the pair; a redraw of 9 appears on the next frame,
    // through flippingcard.
    randomizer2 = drawValue();
    flippingcard = true;
}

void CollectionCard::drawCards() {
    randomizer = drawValue();
    randomizer2 = drawValue();
}

void CollectionCard::showCards() {
    showPicture(thisImage.get(), cardPicture(randomizer));
    showPicture(thisImage2.get(), cardPicture(randomizer2));
}

void CollectionCard::takeWindowImages() {
    thisImage = imageWindow->getComponent<fc::Image>();
    thisImage2 = imageWindow2->getComponent<fc::Image>();
}

void CollectionCard::clearDummyBeforeSamePair() { SelectionCamScript::destroyDummy = false; }

void CollectionCard::StopingButton() { stop(); }

void CollectionCard::InsertMainChar2() { takeCard(randomizer2); }
