// The insect special: a gun, a sword and a dragon appear at their moments, two auras in the
// aura container, a beam, sparks at the enemy. The weapon and dragon spawners watch the requests;
// the insect auras go while destroyInsectAura is up.
#pragma once
#include "platform/ClassWide.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "specials/SpecialMove.h"

class InsectBotSpecial : public SpecialMove {
public:
    fc::Ref<fc::GameObject> Beam;            // the beam, a child of the character
    fc::Ref<fc::GameObject> AuraContainer;   // parent of the spawned auras
    bool spawningGun = false;                // request: the gun
    bool spawningSword = false;              // request: the sword
    bool spawningDragon = false;             // request: the dragon
    fc::TemplateRef Aura = nullptr;          // first aura
    fc::TemplateRef secondAura = nullptr;    // second aura

    static inline fc::ClassWide<bool> destroyInsectAura{false};   // true for 0.1 s: the insect auras go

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
    void N3BeamOn();
    void N3BeamOff();
    void N3RayOn();
    void N3RayOff();
    void SpawnGun();
    void SpawnSword();
    void SpawnDragon();
    void Swissh2();
    void Sparks();
    void SpecialHit();
    void SpecialEnd();

private:
    [[nodiscard]] const char* memberName() const override { return "InsectBotSpecial"; }
};
