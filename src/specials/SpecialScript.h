// The plainest special move, on the character object that holds the fighter's animator. Nothing
// here runs on a timer: the battle plays "Special" on the fighter's controller and the clip's
// keyed moments call the operations below one after another (aura on, beam on, sounds, the hit,
// switches off, the hand-back). The hit and the hand-back depend only on the fighter's role.
#pragma once
#include "platform/Animator.h"
#include "platform/ClassWide.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

class AuraScript;
class CharStatusScript;

class SpecialScript : public fc::Component {
public:
    fc::TemplateRef Aura = nullptr;              // aura effect template spawned by AuraOn (template data)
    fc::Ref<fc::GameObject> SpeciumBeam;         // the beam, a child of the character, inactive until BeamOn
    int statusNumber = 0;                        // role of this fighter, 1..6; 0 until read from the container
    fc::Ref<CharStatusScript> IDnumber;          // the container's role holder (own object or nearest ancestor)
    float ecurH = 0;                             // enemy health this special will leave (role 1 only)
    fc::Ref<AuraScript> auracontrol;             // the spawned aura, found when it is switched off
    bool KillBeamTrue = false;                   // true from BeamOff until the beam is deactivated
    fc::Ref<fc::Animator> thisAnimator;          // the controller on this object

    // The damage the current enemy special does to the player after the shield, written by the
    // special shield before the enemy plays "Special". Every special move compares with it.
    static inline fc::ClassWide<int> damageInflicted{0};

    // lifecycle
    void beforeFirstFrame() override;
    void frameUpdate() override;

    // keyed moments
    void AuraOn();
    void AuraOff();
    void BeamOn();
    void BeamOff();
    void SpecialHit();
    void SpecialEnd();
    void HitSound();
    void Swissh();
    void BoomSound();

    // The hit and the hand-back every special move shares, by the role of the fighter whose special
    // it is. `ecurH` receives the predicted enemy health for role 1; `own` is that fighter's
    // animator (the enemy's own, for role 3). Roles other than 1..3 do nothing.
    static void landSpecialHit(int role, float& ecurH);
    static void handBackSpecial(int role, fc::Animator* own);

private:
    fc::Sequence killAuraSoon();
    fc::Sequence destroyBeam();
};
