#include "app/TimedInstruction.h"

#include "battle/TransformShieldScript.h"
#include "platform/GameObject.h"
#include "platform/World.h"

void TimedInstruction::frameUpdate() {
    InstructTime -= world().deltaTime();
    if (InstructTime <= 0) {
        // The instruction has been read: the special shield starts its first cycle.
        TransformShieldScript::backToInitial = true;
        gameObject().setActive(false);
    }
}
