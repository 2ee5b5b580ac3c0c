/*
 * Puts a projectile on its anchor at activation and again after a wait, while each frame checks
 * the class-wide flag that ThanksSpecialScript raises in Explode. Deactivation destroys the
 * object, so it cannot be shown again.
 */
#include "specials/ThanksProjectile.h"

#include "platform/GameObject.h"
#include "specials/HandHold.h"
#include "specials/SpecialMove.h"
#include "specials/ThanksSpecialScript.h"

using hand_hold::holdOnAnchor;

void ThanksProjectile::becameActive() { startSequence(LetGo()); }

fc::Sequence ThanksProjectile::LetGo() {
    holdOnAnchor(transform());
    co_await fc::endOfFrame();
    co_await fc::waitSeconds(specials::kLetGoSeconds);
    transform().localPosition = fc::Vec3(0);
    transform().localRotation = fc::Quat(1, 0, 0, 0);
    co_await fc::endOfFrame();
}

void ThanksProjectile::frameUpdate() {
    if (ThanksSpecialScript::DestroySpecialProjectile) removeSoon();
}

void ThanksProjectile::becameInactive() { gameObject().destroy(); }
