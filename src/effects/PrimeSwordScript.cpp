/*
 * Poses the sword once, then watches class-wide flags each frame, with removal taking precedence
 * over release.
 */
#include "effects/PrimeSwordScript.h"
#include "signals/PrimeSpecialFields.h"

void PrimeSwordScript::frameUpdate() {
    if (!checkS) {
        transform().localPosition = fc::Vec3(0);
        transform().setRotation(fc::Quat(1, 0, 0, 0));
        transform().localScale = fc::Vec3(1);
        checkS = true;
    }
    if (PrimeSpecialFields::swordDestroy) {
        gameObject().destroy();
        return;
    }
    // Each hand has its own flag, so a left sword leaves the right sword's request alone.
    fc::ClassWide<bool>& release = isLeft ? projectileOutL : projectileOutR;
    if (fc::takeRequest(release)) ProjectileContainer->setActive(true);
}
