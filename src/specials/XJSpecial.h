// The dark FireJack special: as the FireJack special without the second beam, the second fire
// switch-off and the shakes; its flags are its own, and no beam or fire hand watches them.
#pragma once
#include "specials/JackSpecial.h"

class XJSpecial : public JackSpecial {
public:
    static inline fc::ClassWide<bool> letGoBeam{false};   // this special's beam release
    static inline fc::ClassWide<bool> fireTime{true};     // this special's fire window

    // Registers the operations keyed moments call by name (content::registerOperations() calls it).
    static void addOperations();

    // keyed moments
    void AuraOn();

protected:
    void auraOn() override { AuraOn(); }
    [[nodiscard]] fc::ClassWide<bool>& letGo() const override { return letGoBeam; }
    [[nodiscard]] fc::ClassWide<bool>& fire() const override { return fireTime; }
    [[nodiscard]] bool boomShakes() const override { return false; }

private:
    [[nodiscard]] const char* memberName() const override { return "XJSpecial"; }
};
