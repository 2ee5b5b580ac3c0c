/*
 * Spawns two auras under one shared container and removes them again, each through its own handle,
 * so either can come and go without the other. A spawn has to precede its matching destroy.
 */
#include "specials/BliantAddesSpecial.h"

#include "platform/Log.h"
#include "platform/Operations.h"
#include "platform/World.h"

fc::GameObject* BliantAddesSpecial::spawn(fc::TemplateRef aura) {
    // Without a template or container the fault is logged and the caller's handle becomes empty,
    // so the later destroy does nothing.
    if (!aura || !secondAuraContainer) {
        world().log().contentFault("BliantAddesSpecial on \"" + gameObject().name + "\" has no aura or aura container");
        return nullptr;
    }
    return world().instantiate(aura->name, secondAuraContainer.get());
}

void BliantAddesSpecial::SpawnAura() { NewAura1 = spawn(secondAura); }
void BliantAddesSpecial::SpawnAura2() { NewAura2 = spawn(thirdAura); }

void BliantAddesSpecial::DestroyAura() {
    // The handle is asked first because the aura may never have been spawned.
    if (fc::GameObject* aura = NewAura1.get()) aura->destroy();
}

void BliantAddesSpecial::DestroyAura2() {
    if (fc::GameObject* aura = NewAura2.get()) aura->destroy();
}

void BliantAddesSpecial::addOperations() {
    fc::addOperations<BliantAddesSpecial>({
        {"SpawnAura", &BliantAddesSpecial::SpawnAura},
        {"SpawnAura2", &BliantAddesSpecial::SpawnAura2},
        {"DestroyAura", &BliantAddesSpecial::DestroyAura},
        {"DestroyAura2", &BliantAddesSpecial::DestroyAura2},
    });
}
