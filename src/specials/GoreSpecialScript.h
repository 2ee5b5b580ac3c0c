// The bazooka special: the gun comes off the back into the right hand, fires one rocket at its
// keyed moment and goes back, with roars, a beam and an aura around it. The bazooka itself
// watches weaponOn and weaponShoot.
#pragma once
#include "platform/ClassWide.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "specials/SpecialMove.h"

class GoreSpecialScript : public SpecialMove {
public:
    fc::TemplateRef Aura = nullptr;           // aura spawned by AuraOn
    fc::Ref<fc::GameObject> SpeciumBeam;      // the beam, a child of the character, inactive until BeamOn
    bool KillBeamTrue = false;                // true from BeamOff until the beam is deactivated
    fc::Ref<PlayerScript> GorePlayerScript;   // the fighter's controller (scene data)
    fc::Ref<fc::GameObject> gunOnBack;        // the gun carried on the back
    int randomRoaring = 0;                    // last roar draw, 1..4

    static inline fc::ClassWide<bool> weaponOn{false};      // the bazooka may stay out; cleared puts it away
    static inline fc::ClassWide<bool> weaponShoot{false};   // request: the bazooka fires once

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
    void SpawnWeapon();
    void Shoot();
    void DestroyWeapon();
    void Roar();
    void RandomRoar();
    void BoomSound();
    void SpecialHit();
    void SpecialEnd();

private:
    [[nodiscard]] const char* memberName() const override { return "GoreSpecialScript"; }
};
