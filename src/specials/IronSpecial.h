// The iron special: guns on both arms fire their double shots, the ground cracks, a beam from the
// chest, and the revive heals the hero. The gun attachments and the crack spawner watch the
// requests raised here.
#pragma once
#include "specials/SuitSpecial.h"

class IronSpecial : public SuitSpecial {
public:
    bool leftGun = false;      // request: one double shot from the left gun attachment
    bool rightGun = false;     // request: one double shot from the right gun attachment
    bool SpawnCrack = false;   // request: the ground crack

    // Registers the operations keyed moments call by name (content::registerOperations() calls it).
    static void addOperations();

    // keyed moments
    void ShootGun();
    void Crack();
    void SpecialHit();

private:
    [[nodiscard]] const char* memberName() const override { return "IronSpecial"; }
};
