// The win screen's options: three seconds after the win screen opens it offers the single-card
// draw, or the two-card draw once a rewarded video has been watched. Once per opening. Each
// opening shows its banner again.
#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"

class YouWinScript : public fc::Component {
public:
    // scene data
    fc::Ref<fc::GameObject> playerPick1;   // offered when no rewarded video was watched
    fc::Ref<fc::GameObject> playerPick2;   // offered once one was
    fc::Ref<fc::GameObject> youWinText;    // the banner: the card draw hides it when it ends

    void becameActive() override;
    void frameUpdate() override;
    void becameInactive() override;

    static constexpr float kOptionsDelay = 3;   // seconds

private:
    float timerToOptions = kOptionsDelay;   // seconds left before the options
    bool timedSeq = false;                  // the options were offered in this opening
};
