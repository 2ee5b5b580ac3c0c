/*
 * Locks the button at activation, then after the delay unlocks it and clears a flag of
 * SelectionCamScript.
 */
#include "ui/ButtonInteractableDelayer.h"

#include "platform/GameObject.h"
#include "selection/SelectionCamScript.h"

void ButtonInteractableDelayer::becameActive() {
    // Looked up before the sequence starts, because Waiting() uses it.
    thisButton = fc::Ref<fc::Button>(getComponent<fc::Button>());
    startSequence(Waiting());
    thisButton->interactable = false;
}

fc::Sequence ButtonInteractableDelayer::Waiting() {
    thisButton->interactable = false;
    co_await fc::waitSeconds(delaytime);
    thisButton->interactable = true;
    SelectionCamScript::destroyJustPartnerDummy = false;
}
