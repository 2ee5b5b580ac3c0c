#include "content/HandSpawners.h"

#include "effects/LeftArmSpawner.h"
#include "effects/RightArmSpawner.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Templates.h"

namespace content {

namespace {
// What the energy attacks throw from either hand.
constexpr const char* kThrowTemplate = "EnergyBall";
}  // namespace

void addHandSpawners(fc::GameObject& character) {
    fc::GameObject* left = character.findDescendant("FistL");
    fc::GameObject* right = character.findDescendant("FistR");
    if (!left || !right) {
        fc::contentFault("character \"" + character.name + "\" has no fists to throw from");
        return;
    }
    left->addComponent<LeftArmSpawner>().whatToSpawn = fc::Templates::find(kThrowTemplate);
    right->addComponent<RightArmSpawner>().whatToSpawn = fc::Templates::find(kThrowTemplate);
}

}  // namespace content
