/*
 * Puts the beam back on its container's origin when its local position has moved; a turn alone is
 * not corrected.
 */
#include "specials/HeldBeam.h"

#include "platform/GameObject.h"

void HeldBeam::frameUpdate() {
    if (transform().localPosition != fc::Vec3(0)) {
        transform().localPosition = fc::Vec3(0);
        transform().localRotation = fc::Quat(1, 0, 0, 0);
    }
}

void HeldBeam::becameInactive() { gameObject().destroy(); }
