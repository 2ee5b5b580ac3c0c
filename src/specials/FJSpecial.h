// The FireJack special: the beam released from the hands flies at the enemy (its own component
// watches letGoBeam), fire projectiles from both arms, burning hands while fireTime is up, an
// aura between the feet and camera shakes.
#pragma once
#include "specials/JackSpecial.h"

class FJSpecial : public JackSpecial {
public:
    static inline fc::ClassWide<bool> letGoBeam{false};   // releases the beam
    static inline fc::ClassWide<bool> fireTime{true};     // the burning hands may stay; false removes them

    // Registers the operations keyed moments call by name (content::registerOperations() calls it).
    static void addOperations();

    // keyed moments
    void AuraOn();
    void BeamOn2();
    void FireOff2();
    void ShakeCam();
    void FlySound();

protected:
    void auraOn() override { AuraOn(); }
    [[nodiscard]] fc::ClassWide<bool>& letGo() const override { return letGoBeam; }
    [[nodiscard]] fc::ClassWide<bool>& fire() const override { return fireTime; }
    [[nodiscard]] bool boomShakes() const override { return true; }

private:
    [[nodiscard]] const char* memberName() const override { return "FJSpecial"; }
    fc::Sequence fireDestroyer2();
};
