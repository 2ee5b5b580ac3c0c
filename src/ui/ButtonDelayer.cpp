#include "ui/ButtonDelayer.h"

#include "battle/PlayerScript.h"
#include "battle/PlayerTurnScript.h"
#include "platform/GameObject.h"
#include "staging/SpawnerB.h"

void ButtonDelayer::becameActive() {
    button = fc::Ref<fc::Button>(getComponentInChildren<fc::Button>());
    button->interactable = false;
    // The partner left the stage after its last action; it comes back for this offer.
    PlayerScript::destroyPartner = false;
    SpawnerB::spawningPartner = true;
    startSequence(Waiting());
}

fc::Sequence ButtonDelayer::Waiting() {
    co_await fc::waitSeconds(timer);
    PlayerTurnScript::reloadPartner = true;
    button->interactable = true;
}
