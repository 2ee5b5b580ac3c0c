// The gallery's turntable holder: shows the character the player picks on a fresh rotator and turns
// it while one of the two turn buttons is held. A pick replaces the shown rotator within three
// frames; the turn value starts at 1 for every new character.
#pragma once
#include "platform/ClassWide.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Sequence.h"
#include "platform/Templates.h"

class SpawnerViewer : public fc::Component {
public:
    fc::Ref<fc::GameObject> currentCharRotator;   // the rotator now shown, or none
    fc::TemplateRef RotatorPrefab = nullptr;      // the rotator: a turntable carrying a ViewerCharSpawner
    fc::Ref<fc::GameObject> RotatorTransform;     // whose rotation is turned (at first the holder itself)
    fc::Ref<fc::GameObject> turnAroundButtons;    // the pair of turn buttons
    float YRotation = 1;                          // raw y component of the rotator's rotation: 1 is the
                                                  // starting pose, -0.26 and 2 the limits of a turn

    static constexpr int kSlotCount = 32;   // viewer slots 1..32
    static constexpr float kLeftLimit = -0.26f;
    static constexpr float kRightLimit = 2.0f;

    // class-wide, with their program-start values
    static inline fc::ClassWide<int> modelToSpawn{0};               // the viewer slot to show
    static inline fc::ClassWide<bool> spawnNewCharRotator{false};   // request: replace the rotator

    void created() override;
    void frameUpdate() override;

    // Registers the operations keyed moments call by name (content::registerOperations() calls it).
    static void addOperations();

    // buttons: show viewer slot k
    void spawnChar(int slot);
    void spawnChar1(), spawnChar2(), spawnChar3(), spawnChar4(), spawnChar5(), spawnChar6();
    void spawnChar7(), spawnChar8(), spawnChar9(), spawnChar10(), spawnChar11(), spawnChar12();
    void spawnChar13(), spawnChar14(), spawnChar15(), spawnChar16(), spawnChar17(), spawnChar18();
    void spawnChar19(), spawnChar20(), spawnChar21(), spawnChar22(), spawnChar23(), spawnChar24();
    void spawnChar25(), spawnChar26(), spawnChar27(), spawnChar28(), spawnChar29(), spawnChar30();
    void spawnChar31(), spawnChar32();
    // buttons: press and release of the held turn buttons
    void turnLeft();
    void turnLeftOff();
    void turnRight();
    void turnRightOff();

    // The spawnChar operation of viewer slot k (1..32), for the scene's bindings; none outside.
    [[nodiscard]] static void (SpawnerViewer::*spawnCharOperation(int slot))();
    [[nodiscard]] bool isTurningLeft() const { return turningLeft; }
    [[nodiscard]] bool isTurningRight() const { return turningRight; }

private:
    bool turningLeft = false;    // the left turn button is held
    bool turningRight = false;   // the right turn button is held

    void takeReplaceRequest();
    void turnWhileHeld();
    void applyTurn();
    fc::Sequence rotatorSequence();
};
