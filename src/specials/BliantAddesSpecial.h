// Two extra auras of a special, spawned and removed at keyed moments of its clip. It takes no
// part in the hit or the hand-back.
#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

class BliantAddesSpecial : public fc::Component {
public:
    fc::Ref<fc::GameObject> secondAuraContainer;   // parent of the extra auras (scene data)
    fc::TemplateRef secondAura = nullptr;          // the first extra aura (scene data)
    fc::TemplateRef thirdAura = nullptr;           // the second extra aura (scene data)
    fc::Ref<fc::GameObject> NewAura1;              // the auras currently spawned, or none
    fc::Ref<fc::GameObject> NewAura2;

    // Registers the operations keyed moments call by name (content::registerOperations() calls it).
    static void addOperations();

    // keyed moments
    void SpawnAura();
    void SpawnAura2();
    void DestroyAura();
    void DestroyAura2();

private:
    fc::GameObject* spawn(fc::TemplateRef aura);
};
