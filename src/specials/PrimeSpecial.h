// The twin-sword special: a sword in each hand, both release their projectile at the beam moment,
// and the swords go while swordDestroy is up. The arm attachments draw the swords.
#pragma once
#include "platform/ClassWide.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "signals/PrimeSpecialFields.h"
#include "specials/SpecialMove.h"

class L_PrimeArm;
class R_PrimeArm;

class PrimeSpecial : public SpecialMove, public PrimeSpecialFields {
public:
    fc::TemplateRef Aura = nullptr;     // aura spawned by AuraOn
    fc::Ref<L_PrimeArm> PrimeLArm;      // the left arm attachment, found among the descendants
    fc::Ref<R_PrimeArm> PrimeRArm;      // the right arm attachment
    fc::Ref<PlayerScript> thisPlayer;   // the fighter's controller (scene data)

    // lifecycle
    void becameActive() override;
    void frameUpdate() override;

    // Registers the operations keyed moments call by name (content::registerOperations() calls it).
    static void addOperations();

    // keyed moments
    void AuraOn();
    void AuraOff();
    void LeftSwordOn();
    void RightSwordOn();
    void BeamOn();
    void SwordOff();
    void SpecialHit();
    void SpecialEnd();

private:
    [[nodiscard]] const char* memberName() const override { return "PrimeSpecial"; }
};
