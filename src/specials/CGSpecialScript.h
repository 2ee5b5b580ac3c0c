// The crimson gunman special: the gunman's sword and blasters with flags of its own, which no
// weapon watches (this character's weapons remove themselves); it keeps no controller, so its
// enemy hand-back leaves the enemy's pose as it is.
#pragma once
#include "specials/GunmanSpecial.h"

class CGSpecialScript : public GunmanSpecial {
public:
    static inline fc::ClassWide<bool> swordDestroy{false};
    static inline fc::ClassWide<bool> blasterDestroy{false};
    static inline fc::ClassWide<bool> rayOn{false};
    static inline fc::ClassWide<bool> beamOn{false};

    // Registers the operations keyed moments call by name (content::registerOperations() calls it).
    static void addOperations();

    // keyed moments
    void SwordOn();
    void RayOn();
    void RayOff();
    void SpecialEnd();

protected:
    [[nodiscard]] Flags flags() const override { return {swordDestroy, blasterDestroy, rayOn, beamOn}; }

private:
    [[nodiscard]] const char* memberName() const override { return "CGSpecialScript"; }
};
