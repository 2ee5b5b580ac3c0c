// The role carrier of a fighter container or a selection-dummy container: whatever character is
// placed inside takes this role. Also counts the characters inside.
#pragma once
#include "platform/Component.h"

// The roles a container gives the character inside it (StatusNumber; PlayerScript::statusIs).
namespace FighterRole {
inline constexpr int kHero = 1;
inline constexpr int kPartner = 2;
inline constexpr int kEnemy = 3;
inline constexpr int kWaitingEnemy = 4;
inline constexpr int kHeroDummy = 5;      // on the selection screens
inline constexpr int kPartnerDummy = 6;   // on the selection screens
}   // namespace FighterRole

class CharStatusScript : public fc::Component {
public:
    int StatusNumber = 0;   // role of the container: 1 hero, 2 partner, 3 enemy, 4 waiting enemy, 5/6 dummies
    int childNumber = 0;    // direct children of the container, refreshed every frame

    void frameUpdate() override;
};
