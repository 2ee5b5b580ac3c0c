// The smashing special: both fists strike twice (the arm attachments make the blasts), the ground
// cracks at both sides, with a beam and an aura. The attachments and crack spawners watch the
// smash requests raised here.
#pragma once
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "specials/SpecialMove.h"

class HellSpecialScript : public SpecialMove {
public:
    fc::TemplateRef Aura = nullptr;        // aura spawned by AuraOn
    fc::Ref<fc::GameObject> SpeciumBeam;   // the beam, a child of the character, inactive until BeamOn
    bool KillBeamTrue = false;             // true from BeamOff until the beam is deactivated
    bool RightHandSmash = false;           // request: the right arm's first smash
    bool LeftHandSmash = false;            // request: the left arm's first smash
    bool RightHandSmash2 = false;          // request: the right arm's second smash
    bool LeftHandSmash2 = false;           // request: the left arm's second smash
    bool SideSmash1 = false;               // request: the left ground crack
    bool SideSmash2 = false;               // request: the right ground crack

    // lifecycle
    void beforeFirstFrame() override;
    void frameUpdate() override;

    // Registers the operations keyed moments call by name (content::registerOperations() calls it).
    static void addOperations();

    // keyed moments
    void AuraOn();
    void AuraOff();
    void BeamOn();
    void BeamOff();
    void LeftPro2();
    void RightPro2();
    void RightPro3();
    void HardHit();
    void SpecialHit();
    void SpecialEnd();

private:
    [[nodiscard]] const char* memberName() const override { return "HellSpecialScript"; }
};
