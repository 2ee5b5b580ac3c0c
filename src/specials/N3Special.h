// The ray special: two auras in the aura container, a beam held on the character and a ray that
// flies at the enemy once letGoBeam is up (the ray's own component watches it).
#pragma once
#include "platform/ClassWide.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "specials/SpecialMove.h"

class N3Special : public SpecialMove {
public:
    fc::Ref<fc::GameObject> Beam;            // the beam, a child of the character
    fc::Ref<fc::GameObject> AuraContainer;   // parent of the spawned auras
    fc::TemplateRef Aura = nullptr;          // first aura
    fc::TemplateRef secondAura = nullptr;    // second aura

    static inline fc::ClassWide<bool> letGoBeam{false};   // releases the ray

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
    void SpecialHit();
    void SpecialEnd();

private:
    [[nodiscard]] const char* memberName() const override { return "N3Special"; }
};
