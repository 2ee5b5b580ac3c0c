/*
 * Copies the character's portrait into a class-wide field chosen by its role. Each activation
 * pushes twice, on the next frame update and after 0.5 s, and the later push overwrites the
 * earlier.
 */
#include "selection/MainPushScript.h"

#include "battle/PlayerScript.h"
#include "platform/GameObject.h"
#include "selection/CharSpaceScript.h"

void MainPushScript::becameActive() {
    findThem();
    getThem = true;
    startSequence(pushAgain());
}

void MainPushScript::frameUpdate() {
    if (!fc::takeRequest(getThem)) return;
    push();
}

void MainPushScript::findThem() {
    Status = fc::Ref<PlayerScript>(gameObject().getComponentInParent<PlayerScript>());
    thisImage = fc::Ref<fc::Image>(gameObject().getComponent<fc::Image>());
}

void MainPushScript::push() {
    // Roles other than 2 and 4 publish nothing, so an early push with the role still unset is
    // harmless to both portraits.
    if (!Status || !thisImage) return;
    if (Status->statusIs == 2) CharSpaceScript::char2Main = thisImage->picture;
    if (Status->statusIs == 4) CharSpaceScript::char4Main = thisImage->picture;
}

// The role is known only a moment after the character comes in.
fc::Sequence MainPushScript::pushAgain() {
    co_await fc::waitSeconds(0.5f);
    findThem();
    push();
}
