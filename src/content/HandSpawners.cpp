/*
 * Finds both fists below the character and asks throwsPlainBall, hand by hand, whether that fist
 * gets a spawner loaded with the ball template.
 */
#include "content/HandSpawners.h"

#include "content/SpecialMoments.h"
#include "effects/LeftArmSpawner.h"
#include "effects/RightArmSpawner.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Templates.h"
#include "platform/World.h"

namespace content {

namespace {
// What the energy attacks throw from either hand.
constexpr const char* kThrowTemplate = "EnergyBall";
}   // namespace

void addHandSpawners(fc::GameObject& character, int pick) {
    fc::GameObject* left = character.findDescendant("FistL");
    fc::GameObject* right = character.findDescendant("FistR");
    // Both fists are required before either is changed: with only "FistR" missing, the left hand
    // gets no spawner either.
    if (!left || !right) {
        character.world().log().contentFault("character \"" + character.name + "\" has no fists to throw from");
        return;
    }
    // The flag names the hand, true for left and false for right.
    if (throwsPlainBall(pick, true))
        left->addComponent<LeftArmSpawner>().whatToSpawn = fc::Templates::find(kThrowTemplate);
    if (throwsPlainBall(pick, false))
        right->addComponent<RightArmSpawner>().whatToSpawn = fc::Templates::find(kThrowTemplate);
}

}   // namespace content
