// The partner combination screens: attack, defence and double special.
#pragma once
#include "platform/ClassWide.h"
#include "platform/Component.h"

class CombinationAttack : public fc::Component {
public:
    // class-wide, with their program-start values
    static inline fc::ClassWide<bool> combinationAttackActivated{false}, combinationDefendActivated{false},
        combinationSpecialActivated{false};
    static inline fc::ClassWide<bool> deActivatePartnerMesh{false};   // request: hide the partner's mesh
    static inline fc::ClassWide<bool> resetCharPos{false};   // request: enemy faces back, both fighters shown
    static inline fc::ClassWide<bool> getRenderer{false};    // request: look the renderers up again
    static inline fc::ClassWide<bool> enablePartnerSpecialOption{false};   // request: offer the double special
    static inline fc::ClassWide<bool> enablePartnerDefenseOption{false};   // request: offer the partner defence
};
