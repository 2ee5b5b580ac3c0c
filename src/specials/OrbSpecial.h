// The orb special: two auras kept in the aura container, a beam that bursts at its end, fire,
// a foot projectile and two impacts. The impact, foot and flame spawners watch the requests here.
#pragma once
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "specials/SpecialMove.h"

class OrbSpecial : public SpecialMove {
public:
    fc::Ref<fc::GameObject> Beam;             // the beam, a child of the character
    fc::Ref<fc::GameObject> AuraContainer;    // parent of the spawned auras
    fc::TemplateRef Aura = nullptr;           // first aura
    fc::TemplateRef secondAura = nullptr;     // second aura
    fc::Ref<fc::GameObject> spawnedAuraOne;   // the aura spawned by AuraOn
    fc::Ref<fc::GameObject> spawnedAuraTwo;   // the aura spawned by Aura2On
    bool spawningFire = false;                // request: the fire
    bool footSpawn1 = false;                  // request: the foot projectile
    bool spawnImpact = false;                 // request: the beam's impact
    bool spawnImpact2 = false;                // request: the second impact

    // lifecycle
    void beforeFirstFrame() override;
    void frameUpdate() override;

    // Registers the operations keyed moments call by name (content::registerOperations() calls it).
    static void addOperations();

    // keyed moments
    void AuraOn();
    void Aura2On();
    void AuraOff();
    void Aura2Off();
    void BeamOn();
    void BeamOff();
    void ImpactOn();
    void FireOn();
    void FootProjectile();
    void SparksOn();
    void N3RayOn();
    void N3RayOff();
    void SpecialHit();
    void SpecialEnd();

private:
    [[nodiscard]] const char* memberName() const override { return "OrbSpecial"; }
};
