// Sets the speed of a fighter's animation controller kept in one of the turn controller's
// class-wide fields, for the battle overlays that slow the fight while they are up.
#pragma once
#include "platform/Animator.h"
#include "platform/ClassWide.h"
#include "platform/Handle.h"

inline void setFighterAnimSpeed(fc::ClassWide<fc::Ref<fc::Animator>>& controller, float speed) {
    // A fighter that has already left has nothing to slow.
    if (fc::Animator* a = controller.get().get()) a->speed = speed;
}
