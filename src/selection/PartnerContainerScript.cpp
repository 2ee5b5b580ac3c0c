#include "selection/PartnerContainerScript.h"

#include "battle/PlayerScript.h"
#include "platform/GameObject.h"
#include "staging/SpawnerB.h"

void PartnerContainerScript::frameUpdate() {
    if (gameObject().transform().childCount() <= 1 || respawning) return;
    PlayerScript::destroyPartner = true;
    startSequence(respawn());
}

// The leaving request is taken by one partner that knows its role. A partner spawned again
// beside one that stayed would bring the surplus straight back, so one comes again only when the
// container has been left empty; while a surplus remains, the next frame asks again.
fc::Sequence PartnerContainerScript::respawn() {
    constexpr float kLeaveSeconds = 0.2f;   // the leaving partner is gone by then
    respawning = true;
    co_await fc::waitSeconds(kLeaveSeconds);
    PlayerScript::destroyPartner = false;
    if (gameObject().transform().childCount() == 0) SpawnerB::spawningPartner = true;
    respawning = false;
}
