/*
 * While the parent fighter's statusIs is 5, each frame copies this object's picture into the
 * shared char1Card; other roles leave it untouched.
 */
#include "collection/CardPushScript.h"

#include "battle/PlayerScript.h"
#include "signals/SelectionPicks.h"

namespace {
constexpr int kMainDummyRole = 5;
}   // namespace

void CardPushScript::becameActive() {
    Status = getComponentInParent<PlayerScript>();
    thisImage = getComponent<fc::Image>();
}

void CardPushScript::frameUpdate() {
    if (Status->statusIs == kMainDummyRole) SelectionPicks::char1Card = thisImage->picture;
}
