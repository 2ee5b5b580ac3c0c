#include "staging/CameraSpecialScript.h"

#include "battle/CombinationAttack.h"
#include "battle/PlayerTurnScript.h"
#include "platform/Log.h"
#include "platform/Operations.h"
#include "platform/World.h"
#include "signals/HealthBarFields.h"

void CameraSpecialScript::frameUpdate() {
    // the special-alone mashing screen opens on its "go" sign
    if (fc::takeRequest(activateScreen)) {
        BarImage->setActive(true);
        instruction2->setActive(true);
        InstructionText->setActive(false);
        GoImage->setActive(true);
        damageText1->setActive(false);
        damageText2->setActive(false);
    }
    if (fc::takeRequest(turnOffInstructionText)) InstructionText->setActive(false);
    // the five seconds of mashing
    countMashing(world(), damageText1.get(), damageText2.get(), panelButton.get(), instruction2.get(), BarImage.get());
}

// The view also shows the hero powering up while the enemy taunts for its special; the mashing
// instruction is only for the hero's own special, where its mashing screen hides it again.
void CameraSpecialScript::turnOnInstruction() {
    if (PlayerTurnScript::playState == PlayState::kPlayerSpecial) InstructionText->setActive(true);
}

void CameraSpecialScript::doPowerBuild() {
    PlayerTurnScript::mainAnim->setBool(kOwnSpecialParameter, PlayerTurnScript::playState == PlayState::kPlayerSpecial);
    PlayerTurnScript::mainAnim->play("PowerBuild");
}

void CameraSpecialScript::countMashing(const fc::World& world, fc::GameObject* damageText1, fc::GameObject* damageText2,
                                       fc::GameObject* panelButton, fc::GameObject* instruction2,
                                       fc::GameObject* barImage) {
    if (!HealthBarFields::goMash || HealthBarFields::mashingTime < 0) return;
    HealthBarFields::mashingTime -= world.deltaTime();
    // it closes a hair before 0, so a late frame never lets a tap through after the bar is gone
    constexpr float kClosingMarginSeconds = 0.01f;
    if (HealthBarFields::mashingTime > kClosingMarginSeconds) return;
    fc::GameObject* parts[] = {damageText1, damageText2, panelButton, instruction2, barImage};
    for (fc::GameObject* o : parts) {
        if (o) o->setActive(false);
        else world.log().contentFault("a mashing screen part is missing");
    }
    CombinationAttack::sendMashResult = true;
    HealthBarFields::goMash = false;
}

void CameraSpecialScript::addOperations() {
    fc::addOperations<CameraSpecialScript>({
        {"turnOnInstruction", &CameraSpecialScript::turnOnInstruction},
        {"doPowerBuild", &CameraSpecialScript::doPowerBuild},
    });
}
