// The sphere special: a beam with three special projectiles that burst at the Explode moment,
// and a second aura kept on the character. The projectiles watch DestroySpecialProjectile.
#pragma once
#include "platform/ClassWide.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "specials/SpecialMove.h"

class ThanksSpecialScript : public SpecialMove {
public:
    fc::TemplateRef Aura = nullptr;                            // aura spawned by AuraOn
    fc::Ref<fc::GameObject> Beam;                              // the beam, a child of the character
    fc::Ref<fc::GameObject> Aura2;                             // the second aura, a child of the character
    bool AuraTest = false;                                     // inspector toggle: run AuraOn once
    bool AuraTest2 = false;                                    // inspector toggle: run AuraOff once
    fc::Ref<fc::GameObject> specProj1, specProj2, specProj3;   // the three special projectiles
    fc::Ref<fc::Animator>& thisAnimation = thisAnimator;       // this move's name for its controller

    static inline fc::ClassWide<bool> DestroySpecialProjectile{false};   // the special projectiles go

    // lifecycle
    void beforeFirstFrame() override;
    void frameUpdate() override;

    // Registers the operations keyed moments call by name (content::registerOperations() calls it).
    static void addOperations();

    // keyed moments
    void AuraOn();
    void AuraOff();
    void Aura2On();
    void Aura2Off();
    void BeamOn();
    void BeamOff();
    void Explode();
    void SpecialHit();
    void SpecialEnd();

private:
    [[nodiscard]] const char* memberName() const override { return "ThanksSpecialScript"; }
};
