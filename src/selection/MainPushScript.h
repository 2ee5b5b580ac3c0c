// On a large portrait picture inside a character template: publishes the picture for the role its
// character plays, as the partner's (role 2) or the waiting second enemy's (role 4) portrait the
// assist screens show. Pushes on the first frame and again 0.5 s after each activation, once the
// character knows its role.
#pragma once
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Sequence.h"
#include "platform/Ui.h"

class PlayerScript;

class MainPushScript : public fc::Component {
public:
    fc::Ref<PlayerScript> Status;   // the fighter controller of the character it belongs to
    fc::Ref<fc::Image> thisImage;   // its own image
    bool getThem = false;           // push once on the first frame

    // lifecycle
    void becameActive() override;
    void frameUpdate() override;

private:
    void findThem();
    void push();
    fc::Sequence pushAgain();
};
