// A card picture inside a character template. While its character is the main hero's dummy on
// the selection stage, it publishes its picture as the dummy's card (the fusion map shows it).
#pragma once
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Ui.h"

class PlayerScript;

class CardPushScript : public fc::Component {
public:
    void becameActive() override;
    void frameUpdate() override;

private:
    fc::Ref<PlayerScript> Status;   // the fighter controller among the parents
    fc::Ref<fc::Image> thisImage;
    // Kept with the other push scripts' fields; the card is published every frame, so nothing
    // compares against the role last pushed.
    [[maybe_unused]] int currentStatus = 20;
};
