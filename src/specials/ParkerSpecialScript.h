// The planes special: three projectiles from the left hand, a blow from the right, a question mark
// over the head and a laugh; the spawned planes go when DestroyPlanes is up. The arm and head
// spawners watch the requests raised here.
#pragma once
#include "platform/Templates.h"
#include "specials/SpecialMove.h"

class ParkerSpecialScript : public SpecialMove {
public:
    fc::TemplateRef Aura = nullptr;   // aura spawned by AuraOn
    bool spawnSpecial = false;        // request: the first left-arm projectile
    bool spawnSpecial2 = false;       // request: the second left-arm projectile
    bool spawnSpecial3 = false;       // request: the third left-arm projectile
    bool DestroyPlanes = false;       // true for three frame ends: the spawned planes remove themselves
    bool rightArmHitPrefab = false;   // request: the right-arm hit effect
    bool SpawnQuestionMark = false;   // request: the question mark above the head

    // lifecycle
    void beforeFirstFrame() override;
    void frameUpdate() override;

    // Registers the operations keyed moments call by name (content::registerOperations() calls it).
    static void addOperations();

    // keyed moments
    void AuraOn();
    void AuraOff();
    void LeftPro2();
    void LeftPro3();
    void LeftPro4();
    void RightPro2();
    void HitFX();
    void Question();
    void DestroyPlanesNow();
    void Laugh();
    void BoomSound();
    void SpecialHit();
    void SpecialEnd();

private:
    [[nodiscard]] const char* memberName() const override { return "ParkerSpecialScript"; }
    fc::Sequence DestroyingPlanes();
};
