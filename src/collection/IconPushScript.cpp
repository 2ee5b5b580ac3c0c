/*
 * Compares the fighter's role with the last one pushed each frame and, on a change, writes the
 * picture to SelectionPicks at once and again after a wait.
 */
#include "collection/IconPushScript.h"

#include "battle/PlayerScript.h"
#include "signals/SelectionPicks.h"

namespace {
constexpr int kMainDummyRole = 5;
}   // namespace

void IconPushScript::becameActive() { findParts(); }

void IconPushScript::findParts() {
    Status = getComponentInParent<PlayerScript>();
    thisImage = getComponent<fc::Image>();
}

void IconPushScript::frameUpdate() {
    const int role = Status->statusIs;
    if (role == currentStatus) return;
    push(false);
    currentStatus = role;
    startSequence(pushAgain());
}

void IconPushScript::push(bool dummyAsHero) {
    const std::string& picture = thisImage->picture;
    switch (Status->statusIs) {
    case 1: SelectionPicks::char1Icon = picture; break;
    case 2: SelectionPicks::char2Icon = picture; break;
    case 3: SelectionPicks::char3Icon = picture; break;
    case 4: SelectionPicks::char4Icon = picture; break;
    // Shares char1Icon with role 1, so the immediate push leaves it alone and only the delayed one
    // writes.
    case kMainDummyRole:
        if (dummyAsHero) SelectionPicks::char1Icon = picture;
        break;
    default: break;
    }
}

fc::Sequence IconPushScript::pushAgain() {
    co_await fc::waitSeconds(kSecondPush);
    findParts();
    // Reads the role afresh, so a change during the wait fills the newer role's icon.
    push(true);
}
