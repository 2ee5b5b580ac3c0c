// The gunman special: the sword, then a blaster in each hand with its ray released at the enemy
// (the blaster beam's own component watches letGoBeam) and its beam; the weapons go in their
// 0.5 s windows.
#pragma once
#include "specials/GunmanSpecial.h"

class GunDartSpecialScript : public GunmanSpecial {
public:
    static inline fc::ClassWide<bool> swordDestroy{false};     // true for 0.5 s: the sword goes
    static inline fc::ClassWide<bool> blasterDestroy{false};   // true for 0.5 s: the blasters go
    static inline fc::ClassWide<bool> rayOn{false};            // the blasters show their ray
    static inline fc::ClassWide<bool> beamOn{false};           // the blasters show their beam
    static inline fc::ClassWide<bool> letGoBeam{false};        // releases the blaster ray

    // lifecycle
    void becameActive() override;

    // Registers the operations keyed moments call by name (content::registerOperations() calls it).
    static void addOperations();

    // keyed moments
    void SwordOn();
    void RayOn();
    void RayOff();
    void VoiceOn();
    void SpecialEnd();

protected:
    [[nodiscard]] Flags flags() const override { return {swordDestroy, blasterDestroy, rayOn, beamOn}; }

private:
    [[nodiscard]] const char* memberName() const override { return "GunDartSpecialScript"; }
};
