/*
 * Creates an effect, then disables its own component after a wait.
 */
#include "effects/HeadSpawnerScript.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/World.h"

void HeadSpawnerScript::becameActive() {
    if (Children) world().instantiate(Children->name, &gameObject());
    else world().log().contentFault("HeadSpawnerScript on \"" + gameObject().name + "\" has no effect to create");
    // Reset on each activation, so a value stored in TimeLast earlier has no effect.
    TimeLast = kShownSeconds;
    startSequence(switchOffLater());
}

fc::Sequence HeadSpawnerScript::switchOffLater() {
    co_await fc::waitSeconds(TimeLast);
    setEnabled(false);
}
