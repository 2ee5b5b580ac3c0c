/*
 * Keeps a projectile at its parent's origin for a short wait, then cuts it loose to home in on a
 * target point. Setup starts the Release sequence, which sets projectileReleased; until then a
 * frame update only refreshes the target, and afterwards it also moves the projectile and triggers
 * the hit.
 */
#include "specials/THAProjectile.h"

#include "battle/PlayerScript.h"
#include "staging/PrefabSpaceScript.h"

void THAProjectile::beforeFirstFrame() {
    // A provisional target: chooseTarget replaces it by role once frame updates begin.
    Direction = PrefabSpaceScript::enemyPlace.get();
    transform().localScale = fc::Vec3(1);
    projectilePos = &gameObject();
    playerstat = getComponentInParent<PlayerScript>();
    projectileReleased = false;
    startSequence(Release());
    if (Direction && transform().localPosition != fc::Vec3(0)) {
        transform().localPosition = fc::Vec3(0);
        faceTarget(Direction->transform().position(), Facing::Local);
    }
}

fc::Sequence THAProjectile::Release() {
    co_await fc::waitSeconds(waitTime);
    co_await fc::endOfFrame();
    if (Direction) {
        faceTarget(Direction->transform().position(), Facing::Local);
    } else {
        playerstat = getComponentInParent<PlayerScript>();
        Direction = PrefabSpaceScript::enemyPlace.get();
        gameObject().destroy();
        co_return;
    }
    // The owner has to be looked up before this, since a detached object has no fighter among its
    // ancestors.
    gameObject().setParent(nullptr, true);
    transform().localScale = fc::Vec3(1);
    projectileReleased = true;
}

void THAProjectile::chooseTarget() {
    PlayerScript* owner = playerstat.get();
    if (!owner) {
        playerstat = getComponentInParent<PlayerScript>();
        Direction = PrefabSpaceScript::enemyPlace.get();
        return;
    }
    // The number is shared by all instances but written just before it is read, so one
    // projectile's role does not steer another.
    ProjectileStatusNumber = owner->statusIs;
    switch (ProjectileStatusNumber.get()) {
    case 1: Direction = PrefabSpaceScript::enemyPlace.get(); break;
    case 2: Direction = PrefabSpaceScript::partnerPlace.get(); break;
    case 3: Direction = PrefabSpaceScript::playerPlace.get(); break;
    default: break;   // the waiting enemy and the dummies keep what they had
    }
}

void THAProjectile::frameUpdate() {
    chooseTarget();
    if (!projectileReleased || !Direction) return;
    if (homingStep(Direction->transform().position(), ProjectileSpeed, Facing::Local)) {
        hitWithShake();
        showImpact();
        removeSoon();
    }
}

void THAProjectile::becameInactive() { gameObject().destroy(); }
