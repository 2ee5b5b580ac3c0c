#include "battle/CombinationAttack.h"

void CombinationAttack::created() {}
void CombinationAttack::frameUpdate() {}
void CombinationAttack::CombinationAttackButton() {}
void CombinationAttack::NextScreenChecker() {}
void CombinationAttack::CombinationSpecialButton() {}
void CombinationAttack::SpecialOnItsOwn() {}
void CombinationAttack::CombinationDefendButton() {}
void CombinationAttack::DefendAlone() {}
void CombinationAttack::MashingButtonSpecial() {}
void CombinationAttack::Dead() {}
void CombinationAttack::Dead2() {}
void CombinationAttack::Dead3() {}
