/*
 * Places held weapons and effects on their anchors and removes them when the special's class-wide
 * flags say so. The weapons poll those flags in frameUpdate, so a flag must stay up, or down, long
 * enough for a frame to see it. The sword and blaster destroy themselves directly, while the
 * bazooka, burning hand and projectile go through removeSoon and also destroy themselves on
 * deactivation.
 */
#include "specials/HeldWeapons.h"

#include "platform/Log.h"
#include "platform/World.h"
#include "signals/SoundRequests.h"
#include "specials/FJSpecial.h"
#include "specials/GoreSpecialScript.h"
#include "specials/GunDartSpecialScript.h"
#include "specials/SpecialMove.h"
#include "specials/ThanksSpecialScript.h"

namespace {

// into the hand: on the hand's point, upright in the world, at its own size
void snapIntoHand(fc::Transform& t) {
    t.localPosition = fc::Vec3(0);
    // Sets the world rotation, unlike the localRotation used below, so the weapon starts upright
    // however the hand is turned; afterwards it turns with the hand.
    t.setRotation(fc::Quat(1, 0, 0, 0));
    t.localScale = fc::Vec3(1);
}

// glued to the bone or container it was created under
void holdOnAnchor(fc::Transform& t) {
    // Position alone decides: an object at (0, 0, 0) that has only been turned keeps its turn,
    // while one at (0, 0.1, 0) gets both position and rotation reset.
    if (t.localPosition == fc::Vec3(0)) return;
    t.localPosition = fc::Vec3(0);
    t.localRotation = fc::Quat(1, 0, 0, 0);
}

}   // namespace

// ---- GunSword

void GunSword::frameUpdate() {
    if (!checkerS) {
        snapIntoHand(transform());
        checkerS = true;
    }
    if (GunDartSpecialScript::swordDestroy) gameObject().destroy();
}

// ---- GunBlaster

void GunBlaster::frameUpdate() {
    if (!doneCheck) {
        snapIntoHand(transform());
        doneCheck = true;
    }
    RayPlace->setActive(GunDartSpecialScript::rayOn);
    BeamPlace->setActive(GunDartSpecialScript::beamOn);
    if (GunDartSpecialScript::blasterDestroy) gameObject().destroy();
}

// ---- BazookaScript

void BazookaScript::becameActive() {
    transform().localPosition = fc::Vec3(0);
    transform().localRotation = fc::Quat(1, 0, 0, 0);
    transform().localScale = fc::Vec3(1);
    goreScript = getComponentInParent<GoreSpecialScript>();
}

void BazookaScript::frameUpdate() {
    fc::Transform& t = transform();
    // Tests scale and rotation as well as position, so a change in just one of them restores all
    // three.
    if (t.localScale != fc::Vec3(1) || t.localPosition != fc::Vec3(0) || t.localRotation != fc::Quat(1, 0, 0, 0)) {
        t.localPosition = fc::Vec3(0);
        t.localRotation = fc::Quat(1, 0, 0, 0);
        t.localScale = fc::Vec3(1);
    }
    // one rocket per request, even in the frame the bazooka starts to go
    if (fc::takeRequest(GoreSpecialScript::weaponShoot)) {
        if (whatToSpawn) world().instantiate(whatToSpawn->name, gunMouth.get());
        else world().log().contentFault("BazookaScript on \"" + gameObject().name + "\" has no rocket");
        SoundRequests::play(SoundRequests::projectileSoundOn);
    }
    // Checked every frame, so weaponOn must already be up when a new bazooka runs its first frame.
    if (!GoreSpecialScript::weaponOn) removeSoon();
}

// A bazooka switched off along with its parent is destroyed, so it does not reappear when the
// parent is activated again.
void BazookaScript::becameInactive() { gameObject().destroy(); }

// ---- FireHandScript

void FireHandScript::beforeFirstFrame() { transform().localScale = fc::Vec3(1); }

void FireHandScript::frameUpdate() {
    holdOnAnchor(transform());
    if (!FJSpecial::fireTime) removeSoon();
}

void FireHandScript::becameInactive() { gameObject().destroy(); }

// ---- ThanksProjectile

void ThanksProjectile::becameActive() { startSequence(LetGo()); }

fc::Sequence ThanksProjectile::LetGo() {
    // Places the projectile now and once more after kLetGoSeconds; frameUpdate does not hold it in
    // between.
    holdOnAnchor(transform());
    co_await fc::endOfFrame();
    co_await fc::waitSeconds(specials::kLetGoSeconds);
    // Unconditional, unlike holdOnAnchor, so the rotation is reset even when the position is
    // already zero.
    transform().localPosition = fc::Vec3(0);
    transform().localRotation = fc::Quat(1, 0, 0, 0);
    co_await fc::endOfFrame();
}

void ThanksProjectile::frameUpdate() {
    if (ThanksSpecialScript::DestroySpecialProjectile) removeSoon();
}

void ThanksProjectile::becameInactive() { gameObject().destroy(); }

// ---- HeldInHand

void HeldInHand::frameUpdate() {
    if (snapped) return;
    snapIntoHand(transform());
    snapped = true;
}
