#include "ui/ButtonDelayer.h"

#include "battle/PlayerScript.h"
#include "battle/PlayerTurnScript.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "staging/SpawnerB.h"

void ButtonDelayer::becameActive() {
    button = fc::Ref<fc::Button>(getComponentInChildren<fc::Button>());
    button->interactable = false;
    // The partner left the stage after its last action; it comes back for this offer. One that is
    // still there (the offer shown again before it left) stays, and no second one joins it.
    PlayerScript::destroyPartner = false;
    if (!partnerStands()) SpawnerB::spawningPartner = true;
    startSequence(Waiting());
}

bool ButtonDelayer::partnerStands() const {
    const fc::GameObject* container = partnerContainer.get();
    if (!container) {
        world().log().contentFault("ButtonDelayer on " + gameObject().name + ": no partner container wired");
        return false;
    }
    for (const fc::GameObject* child : container->children())
        if (!child->isDestroyPending()) return true;
    return false;
}

fc::Sequence ButtonDelayer::Waiting() {
    co_await fc::waitSeconds(timer);
    PlayerTurnScript::reloadPartner = true;
    button->interactable = true;
}
