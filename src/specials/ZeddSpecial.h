// The revealing special: as the iron special without guns or crack, but the body takes its
// revealed skin for the build-up and its normal skin back at the hit.
#pragma once
#include "platform/Handle.h"
#include "platform/Render.h"
#include "specials/SuitSpecial.h"

class ZeddSpecial : public SuitSpecial {
public:
    fc::Ref<fc::MeshRenderer> zedMesh;   // the character's body
    fc::MaterialRef mate1;               // normal skin
    fc::MaterialRef mate2;               // revealed skin

    // Registers the operations keyed moments call by name (content::registerOperations() calls it).
    static void addOperations();

    // keyed moments
    void ShootGun();
    void ChangeSkin();
    void RevealSound();
    void RevealSound2();
    void SpecialHit();

private:
    [[nodiscard]] const char* memberName() const override { return "ZeddSpecial"; }
};
