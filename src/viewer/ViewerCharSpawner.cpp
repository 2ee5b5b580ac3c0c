/*
 * When the rotator becomes active, this code drops a pending removal request and starts a sequence
 * that waits for the end of the frame before it spawns the template for the slot in
 * SpawnerViewer::modelToSpawn. After frame updates it polls the removal flag, and a taken request
 * leads to the object's destruction after kRemovalDelay.
 */
#include "viewer/ViewerCharSpawner.h"

#include <array>

#include "platform/GameObject.h"
#include "viewer/SpawnTemplate.h"
#include "viewer/SpawnerViewer.h"

namespace {

using Field = fc::TemplateRef ViewerCharSpawner::*;
// The order matters, because charSpawn looks a slot up at index slot - 1: slot 1 reads entry 0 and
// slot 32 reads entry 31. If kSlotCount grew without new entries here, the rest would be null
// member pointers.
constexpr std::array<Field, SpawnerViewer::kSlotCount> kSlots{
    &ViewerCharSpawner::CharSpawn1,  &ViewerCharSpawner::CharSpawn2,  &ViewerCharSpawner::CharSpawn3,
    &ViewerCharSpawner::CharSpawn4,  &ViewerCharSpawner::CharSpawn5,  &ViewerCharSpawner::CharSpawn6,
    &ViewerCharSpawner::CharSpawn7,  &ViewerCharSpawner::CharSpawn8,  &ViewerCharSpawner::CharSpawn9,
    &ViewerCharSpawner::CharSpawn10, &ViewerCharSpawner::CharSpawn11, &ViewerCharSpawner::CharSpawn12,
    &ViewerCharSpawner::CharSpawn13, &ViewerCharSpawner::CharSpawn14, &ViewerCharSpawner::CharSpawn15,
    &ViewerCharSpawner::CharSpawn16, &ViewerCharSpawner::CharSpawn17, &ViewerCharSpawner::CharSpawn18,
    &ViewerCharSpawner::CharSpawn19, &ViewerCharSpawner::CharSpawn20, &ViewerCharSpawner::CharSpawn21,
    &ViewerCharSpawner::CharSpawn22, &ViewerCharSpawner::CharSpawn23, &ViewerCharSpawner::CharSpawn24,
    &ViewerCharSpawner::CharSpawn25, &ViewerCharSpawner::CharSpawn26, &ViewerCharSpawner::CharSpawn27,
    &ViewerCharSpawner::CharSpawn28, &ViewerCharSpawner::CharSpawn29, &ViewerCharSpawner::CharSpawn30,
    &ViewerCharSpawner::CharSpawn31, &ViewerCharSpawner::CharSpawn32,
};

[[nodiscard]] bool isSlot(int slot) { return slot >= 1 && slot <= SpawnerViewer::kSlotCount; }

}   // namespace

fc::TemplateRef& ViewerCharSpawner::charSpawn(int slot) {
    static fc::TemplateRef standIn = nullptr;
    if (!isSlot(slot)) return standIn = nullptr;
    return this->*kSlots[static_cast<std::size_t>(slot - 1)];
}

void ViewerCharSpawner::becameActive() {
    // A removal asked while no rotator stood here (the pair went to battle with the gallery
    // unvisited) was for no character; the player's new choice must not vanish because of it.
    destroyingTheViewerCharacter = false;
    startSequence(spawnChosenCharacter());
}

fc::Sequence ViewerCharSpawner::spawnChosenCharacter() {
    co_await fc::endOfFrame();
    // The slot is read after the wait, so a choice made later in the same frame still counts.
    const int slot = SpawnerViewer::modelToSpawn;
    if (isSlot(slot)) viewer::spawnTemplate(charSpawn(slot), gameObject(), "CharSpawn" + std::to_string(slot));
}

void ViewerCharSpawner::afterFrameUpdate() {
    if (!fc::takeRequest(destroyingTheViewerCharacter)) return;
    startSequence(removeRotator());
}

fc::Sequence ViewerCharSpawner::removeRotator() {
    co_await fc::waitSeconds(kRemovalDelay);
    gameObject().destroy();
}
