// On the battle partner's container: keeps exactly one partner in it. When a second one has come
// in, a partner is asked to leave, and should none be left, one is spawned again a moment later.
#pragma once
#include "platform/Component.h"
#include "platform/Sequence.h"

class PartnerContainerScript : public fc::Component {
public:
    // lifecycle
    void frameUpdate() override;
    void becameInactive() override { respawning = false; }

private:
    fc::Sequence respawn();
    bool respawning = false;   // one respawn per surplus, however many frames it is seen
};
