// How the weapons and effects held in a special's hands keep to them: a weapon snaps into the hand
// when it appears, a burning hand or a held projectile stays glued to its anchor.
#pragma once
#include "platform/GameObject.h"

namespace hand_hold {

// into the hand: on the hand's point, upright in the world, at its own size
inline void snapIntoHand(fc::Transform& t) {
    t.localPosition = fc::Vec3(0);
    t.setRotation(fc::Quat(1, 0, 0, 0));
    t.localScale = fc::Vec3(1);
}

// glued to the bone or container it was created under
inline void holdOnAnchor(fc::Transform& t) {
    if (t.localPosition == fc::Vec3(0)) return;
    t.localPosition = fc::Vec3(0);
    t.localRotation = fc::Quat(1, 0, 0, 0);
}

}   // namespace hand_hold
