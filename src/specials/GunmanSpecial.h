// What the two gunman specials (GunDartSpecialScript, CGSpecialScript) share: a sword drawn in
// the right hand, a blaster in each hand whose ray and beam children show while rayOn and beamOn
// are up, and the 0.5 s windows in which sword and blasters go. Each member has its own
// class-wide flags; the weapons watch those of GunDartSpecialScript.
#pragma once
#include "platform/ClassWide.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "specials/SpecialMove.h"

class GundalfLeftArm;
class GundalfRightArm;

class GunmanSpecial : public SpecialMove {
public:
    fc::TemplateRef Aura = nullptr;     // aura spawned by AuraOn
    fc::Ref<GundalfRightArm> gunArm;    // the right arm attachment, found among the descendants
    fc::Ref<GundalfLeftArm> gunArm2;    // the left arm attachment
    fc::Ref<PlayerScript> thisPlayer;   // the fighter's controller (scene data)

    // lifecycle
    void becameActive() override;
    void frameUpdate() override;

    // keyed moments
    void AuraOn();
    void AuraOff();
    void SwordOff();
    void BlasterOn();
    void BlasterOff();
    void BeamOn();
    void BeamOff();
    void SpecialHit();

protected:
    // this member's class-wide flags
    struct Flags {
        fc::ClassWide<bool>& swordDestroy;
        fc::ClassWide<bool>& blasterDestroy;
        fc::ClassWide<bool>& rayOn;
        fc::ClassWide<bool>& beamOn;
    };
    [[nodiscard]] virtual Flags flags() const = 0;
};
