/*
 * Carries a slot pick from a button to a new rotator and turns whichever object is the current
 * target. A pick stores its slot and raises a class-wide request; frameUpdate takes the request,
 * hides the turn buttons and starts a sequence that swaps the rotator across several frame ends.
 * The turn buttons only set flags, which frameUpdate converts into a turn value and then into a
 * rotation. The sequence ends by asking NameChanger to show the new name.
 */
#include "viewer/SpawnerViewer.h"

#include <array>
#include <cmath>

#include "platform/Math.h"
#include "platform/Operations.h"
#include "platform/World.h"
#include "signals/SelectionCamScriptFields.h"
#include "viewer/NameChanger.h"
#include "viewer/SpawnTemplate.h"

namespace {
using Op = void (SpawnerViewer::*)();

// Position is the mapping: slot k sits at index k - 1. Raising kSlotCount without adding entries
// still compiles and leaves null pointers at the end.
constexpr std::array<Op, SpawnerViewer::kSlotCount> kSpawnOps{
    &SpawnerViewer::spawnChar1,  &SpawnerViewer::spawnChar2,  &SpawnerViewer::spawnChar3,  &SpawnerViewer::spawnChar4,
    &SpawnerViewer::spawnChar5,  &SpawnerViewer::spawnChar6,  &SpawnerViewer::spawnChar7,  &SpawnerViewer::spawnChar8,
    &SpawnerViewer::spawnChar9,  &SpawnerViewer::spawnChar10, &SpawnerViewer::spawnChar11, &SpawnerViewer::spawnChar12,
    &SpawnerViewer::spawnChar13, &SpawnerViewer::spawnChar14, &SpawnerViewer::spawnChar15, &SpawnerViewer::spawnChar16,
    &SpawnerViewer::spawnChar17, &SpawnerViewer::spawnChar18, &SpawnerViewer::spawnChar19, &SpawnerViewer::spawnChar20,
    &SpawnerViewer::spawnChar21, &SpawnerViewer::spawnChar22, &SpawnerViewer::spawnChar23, &SpawnerViewer::spawnChar24,
    &SpawnerViewer::spawnChar25, &SpawnerViewer::spawnChar26, &SpawnerViewer::spawnChar27, &SpawnerViewer::spawnChar28,
    &SpawnerViewer::spawnChar29, &SpawnerViewer::spawnChar30, &SpawnerViewer::spawnChar31, &SpawnerViewer::spawnChar32,
};

}   // namespace

Op SpawnerViewer::spawnCharOperation(int slot) {
    // Slot 1 gives index 0 and slot 32 gives index 31; 0 and 33 give null, so test the result
    // before calling through it.
    if (slot < 1 || slot > kSlotCount) return nullptr;
    return kSpawnOps[static_cast<std::size_t>(slot - 1)];
}

// Gives applyTurn a target before the first pick; rotatorSequence later replaces it with the
// spawned rotator.
void SpawnerViewer::created() { RotatorTransform = &gameObject(); }

void SpawnerViewer::frameUpdate() {
    // Turning comes before applying, so a held button shows its effect in the same frame.
    takeReplaceRequest();
    turnWhileHeld();
    applyTurn();
}

void SpawnerViewer::takeReplaceRequest() {
    // The request is a single flag, so several picks made before this runs become one replacement,
    // showing the last slot stored.
    if (!fc::takeRequest(spawnNewCharRotator)) return;
    turnAroundButtons->setActive(false);
    startSequence(rotatorSequence());
}

// Holding both buttons moves the value both ways in one frame, which cancels out.
void SpawnerViewer::turnWhileHeld() {
    const float dt = world().deltaTime();
    // The limit is tested before the step, so the value can pass it by one frame's time: 1.99 plus
    // 0.02 stops at 2.01. From the starting 1, the right limit is about one second away.
    if (turningLeft && YRotation > kLeftLimit) YRotation -= dt;
    if (turningRight && YRotation < kRightLimit) YRotation += dt;
}

// The turn value stands in for the y component of the rotation; the other three are taken from
// where the rotator stands in the world, so the turntable eases into its pose over a few frames.
void SpawnerViewer::applyTurn() {
    fc::GameObject* target = RotatorTransform.get();
    // The target is empty after a round whose template was missing, for example.
    if (!target) return;
    const fc::Quat world = target->transform().rotation();
    const fc::Quat raw(world.w, world.x, YRotation, world.z);
    // Swapping in y breaks unit length, so the result is normalised. Under an unrotated parent, w
    // = 1 and y = 1 become 0.707 each; the next frame reads w = 0.707 back and gives about 0.577
    // and 0.816.
    target->transform().localRotation = glm::normalize(raw);
}

fc::Sequence SpawnerViewer::rotatorSequence() {
    // spawnChar has normally done this already; the repeat covers a request raised directly
    // through the public flag.
    if (fc::GameObject* old = currentCharRotator.get()) old->destroy();
    co_await fc::endOfFrame();
    // With no template this is null, yet the sequence runs on: the target becomes empty and the
    // buttons still return.
    currentCharRotator = viewer::spawnTemplate(RotatorPrefab, gameObject(), "RotatorPrefab");
    co_await fc::endOfFrame();
    // Target and turn value change together, so the new rotator doesn't inherit the previous one's
    // turn.
    RotatorTransform = currentCharRotator;
    YRotation = 1;
    co_await fc::endOfFrame();
    turnAroundButtons->setActive(true);
    // Raised last because NameChanger searches its container for the character, which must exist
    // by then.
    NameChanger::findCharName = true;
}

void SpawnerViewer::spawnChar(int slot) {
    // The slot is stored before the request is raised, and without a range check. Picking the slot
    // already shown still rebuilds it and counts as a touch.
    modelToSpawn = slot;
    if (fc::GameObject* old = currentCharRotator.get()) old->destroy();
    SelectionCamScriptFields::numberOfTouches += 1;
    spawnNewCharRotator = true;
}

// Each button's slot is the number its operation is named by.
// NOLINTBEGIN(readability-magic-numbers)
void SpawnerViewer::spawnChar1() { spawnChar(1); }
// These wrappers exist because the operation table and the registration take members without
// parameters. The number in the name, the argument, the table position and the registered string
// must agree.
void SpawnerViewer::spawnChar2() { spawnChar(2); }
void SpawnerViewer::spawnChar3() { spawnChar(3); }
void SpawnerViewer::spawnChar4() { spawnChar(4); }
void SpawnerViewer::spawnChar5() { spawnChar(5); }
void SpawnerViewer::spawnChar6() { spawnChar(6); }
void SpawnerViewer::spawnChar7() { spawnChar(7); }
void SpawnerViewer::spawnChar8() { spawnChar(8); }
void SpawnerViewer::spawnChar9() { spawnChar(9); }
void SpawnerViewer::spawnChar10() { spawnChar(10); }
void SpawnerViewer::spawnChar11() { spawnChar(11); }
void SpawnerViewer::spawnChar12() { spawnChar(12); }
void SpawnerViewer::spawnChar13() { spawnChar(13); }
void SpawnerViewer::spawnChar14() { spawnChar(14); }
void SpawnerViewer::spawnChar15() { spawnChar(15); }
void SpawnerViewer::spawnChar16() { spawnChar(16); }
void SpawnerViewer::spawnChar17() { spawnChar(17); }
void SpawnerViewer::spawnChar18() { spawnChar(18); }
void SpawnerViewer::spawnChar19() { spawnChar(19); }
void SpawnerViewer::spawnChar20() { spawnChar(20); }
void SpawnerViewer::spawnChar21() { spawnChar(21); }
void SpawnerViewer::spawnChar22() { spawnChar(22); }
void SpawnerViewer::spawnChar23() { spawnChar(23); }
void SpawnerViewer::spawnChar24() { spawnChar(24); }
void SpawnerViewer::spawnChar25() { spawnChar(25); }
void SpawnerViewer::spawnChar26() { spawnChar(26); }
void SpawnerViewer::spawnChar27() { spawnChar(27); }
void SpawnerViewer::spawnChar28() { spawnChar(28); }
void SpawnerViewer::spawnChar29() { spawnChar(29); }
void SpawnerViewer::spawnChar30() { spawnChar(30); }
void SpawnerViewer::spawnChar31() { spawnChar(31); }
void SpawnerViewer::spawnChar32() { spawnChar(32); }
// NOLINTEND(readability-magic-numbers)

void SpawnerViewer::turnLeft() { turningLeft = true; }
// Each flag holds until its own release call; the turning itself happens in turnWhileHeld.
void SpawnerViewer::turnLeftOff() { turningLeft = false; }
void SpawnerViewer::turnRight() { turningRight = true; }
void SpawnerViewer::turnRightOff() { turningRight = false; }

void SpawnerViewer::addOperations() {
    // The strings are the names callers use, so renaming a method doesn't require changing its
    // key. A new slot needs an entry here as well as in kSpawnOps.
    fc::addOperations<SpawnerViewer>({
        {"spawnChar1", &SpawnerViewer::spawnChar1},   {"spawnChar2", &SpawnerViewer::spawnChar2},
        {"spawnChar3", &SpawnerViewer::spawnChar3},   {"spawnChar4", &SpawnerViewer::spawnChar4},
        {"spawnChar5", &SpawnerViewer::spawnChar5},   {"spawnChar6", &SpawnerViewer::spawnChar6},
        {"spawnChar7", &SpawnerViewer::spawnChar7},   {"spawnChar8", &SpawnerViewer::spawnChar8},
        {"spawnChar9", &SpawnerViewer::spawnChar9},   {"spawnChar10", &SpawnerViewer::spawnChar10},
        {"spawnChar11", &SpawnerViewer::spawnChar11}, {"spawnChar12", &SpawnerViewer::spawnChar12},
        {"spawnChar13", &SpawnerViewer::spawnChar13}, {"spawnChar14", &SpawnerViewer::spawnChar14},
        {"spawnChar15", &SpawnerViewer::spawnChar15}, {"spawnChar16", &SpawnerViewer::spawnChar16},
        {"spawnChar17", &SpawnerViewer::spawnChar17}, {"spawnChar18", &SpawnerViewer::spawnChar18},
        {"spawnChar19", &SpawnerViewer::spawnChar19}, {"spawnChar20", &SpawnerViewer::spawnChar20},
        {"spawnChar21", &SpawnerViewer::spawnChar21}, {"spawnChar22", &SpawnerViewer::spawnChar22},
        {"spawnChar23", &SpawnerViewer::spawnChar23}, {"spawnChar24", &SpawnerViewer::spawnChar24},
        {"spawnChar25", &SpawnerViewer::spawnChar25}, {"spawnChar26", &SpawnerViewer::spawnChar26},
        {"spawnChar27", &SpawnerViewer::spawnChar27}, {"spawnChar28", &SpawnerViewer::spawnChar28},
        {"spawnChar29", &SpawnerViewer::spawnChar29}, {"spawnChar30", &SpawnerViewer::spawnChar30},
        {"spawnChar31", &SpawnerViewer::spawnChar31}, {"spawnChar32", &SpawnerViewer::spawnChar32},
        {"turnLeft", &SpawnerViewer::turnLeft},       {"turnLeftOff", &SpawnerViewer::turnLeftOff},
        {"turnRight", &SpawnerViewer::turnRight},     {"turnRightOff", &SpawnerViewer::turnRightOff},
    });
}
