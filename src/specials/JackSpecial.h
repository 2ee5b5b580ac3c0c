// What the two fire specials (FJSpecial, XJSpecial) share: an aura between the feet, a beam
// container that is released to fly at the enemy, fire projectiles from both arms and burning
// hands that stay while fireTime is up. Each member has its own class-wide flags.
#pragma once
#include "platform/ClassWide.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "specials/SpecialMove.h"

class L_FJArm;
class R_FJArm;

class JackSpecial : public SpecialMove {
public:
    fc::TemplateRef Aura = nullptr;          // aura spawned between the feet
    fc::Ref<fc::GameObject> beamContainer;   // the beam
    fc::Ref<fc::GameObject> midFeet;         // the point between the feet that carries the aura
    fc::Ref<L_FJArm> fireJackLArm;           // the arm attachments, found among the descendants
    fc::Ref<R_FJArm> fireJackRArm;
    fc::Ref<PlayerScript> thisPlayer;   // the fighter's controller (scene data)

    // lifecycle
    void becameActive() override;
    void frameUpdate() override;

    // keyed moments
    void AuraOff();
    void BeamOn();
    void BeamGo();
    void FireGo();
    void LeftFireOn();
    void RightFireOn();
    void FireOff();
    void BoomSound();
    void SpecialHit();
    void SpecialEnd();

protected:
    virtual void auraOn() = 0;
    [[nodiscard]] virtual fc::ClassWide<bool>& letGo() const = 0;
    [[nodiscard]] virtual fc::ClassWide<bool>& fire() const = 0;
    [[nodiscard]] virtual bool boomShakes() const = 0;

private:
    fc::Sequence killAuraSoon();
};
