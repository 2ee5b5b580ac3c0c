// The plainest special move, on the character object that holds the fighter's animator. Nothing
// here runs on a timer: the battle plays "Special" on the fighter's controller and the clip's
// keyed moments call the operations below one after another (aura on, beam on, sounds, the hit,
// switches off, the hand-back). The hit and the hand-back depend only on the fighter's role.
#pragma once
#include "platform/ClassWide.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "signals/SpecialScriptFields.h"
#include "specials/SpecialMove.h"

class SpecialScript : public SpecialMove, public SpecialScriptFields {
public:
    fc::TemplateRef Aura = nullptr;        // aura effect template spawned by AuraOn (template data)
    fc::Ref<fc::GameObject> SpeciumBeam;   // the beam, a child of the character, inactive until BeamOn
    bool KillBeamTrue = false;             // true from BeamOff until the beam is deactivated

    // its class-wide field: SpecialScriptFields::damageInflicted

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
    void SpecialHit();
    void SpecialEnd();
    void BoomSound();

private:
    [[nodiscard]] const char* memberName() const override { return "SpecialScript"; }
};
