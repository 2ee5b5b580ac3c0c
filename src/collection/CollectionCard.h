// The two-card draw after a won battle, offered once a rewarded video has been watched in this
// run. Two cards flip through the twelve heroes and always settle on two different ones; either
// can be taken as the new main hero.
#pragma once
#include "collection/CollectionDraw.h"

class CollectionCard : public CollectionDraw {
public:
    // scene data
    fc::Ref<fc::GameObject> imageWindow2;   // the second card window

    [[nodiscard]] int secondCard() const { return randomizer2; }

    void frameUpdate() override;

    // buttons
    void StopingButton();
    void InsertMainChar2();   // take the second card as the new main hero, once settled

protected:
    void drawCards() override;
    void showCards() override;
    void takeWindowImages() override;
    void clearDummyBeforeSamePair() override;

private:
    void keepCardsApart();

    int randomizer2 = 2;   // drawn value of the second card, 1..12
    fc::Ref<fc::Image> thisImage2;
};
