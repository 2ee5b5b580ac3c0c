// The ground special: a smash that cracks the ground and raises flames, an impact with its own
// projectile, a beam and two auras. The crack and flame components watch the requests here.
#pragma once
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "specials/SpecialMove.h"

class GingaSpecial : public SpecialMove {
public:
    fc::Ref<fc::GameObject> Beam;            // the beam, a child of the character
    fc::Ref<fc::GameObject> AuraContainer;   // parent of the spawned auras
    fc::Ref<fc::GameObject> AuraNow;         // the aura spawned by AuraOn, destroyed by AuraOff
    bool groundSmashing = false;             // request: the ground cracks
    bool spawningFlames = false;             // flames wanted
    bool destroyingFlames = false;           // flames to go
    bool showingImpact = false;              // request: the impact
    fc::TemplateRef Aura = nullptr;          // first aura
    fc::TemplateRef secondAura = nullptr;    // second aura

    // lifecycle
    void beforeFirstFrame() override;
    void frameUpdate() override;

    // Registers the operations keyed moments call by name (content::registerOperations() calls it).
    static void addOperations();

    // keyed moments
    void BeamOn();
    void BeamOff();
    void AuraOn();
    void AuraOff();
    void Aura2On();
    void Aura2Off();
    void GroundSmash();
    void SpawnFlames();
    void DestroyFlames();
    void ShowImpact();
    void N3RayOn();
    void N3RayOff();
    void SpecialHit();
    void SpecialEnd();

private:
    [[nodiscard]] const char* memberName() const override { return "GingaSpecial"; }
};
