// The special moves' homing projectiles. Each waits a moment at its anchor, detaches and flies
// at its target point, closing a fraction of the remaining way every frame (fast at first,
// slowing near the target); the hit is judged on depth alone.
//
//   THAProjectile     targets by its owner's role (hero → enemy, partner → partner's place,
//                     enemy → player); hits with the special-hit effect and a shake
//   ParkerProjectile  a plane at the enemy: sparks on arrival, or after 3 s in any case
//   NewGenProjectile  detaches at once, grows, shows its viewer; sparks on arrival
//
// All three go when their object is deactivated, and with no target at release.
#pragma once
#include "platform/ClassWide.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "specials/SpecialEffect.h"

class PlayerScript;

class THAProjectile : public SpecialEffect {
public:
    fc::Ref<fc::GameObject> Direction;       // the target point
    fc::Ref<fc::GameObject> projectilePos;   // its own object
    bool projectileReleased = false;         // flying
    float ProjectileSpeed = 2.4f;            // fraction of the remaining way per second
    fc::Ref<PlayerScript> playerstat;        // the owning fighter, among the ancestors
    float waitTime = 0.4f;                   // seconds at the anchor before release

    // the owner's role, copied every frame to choose the target (shared by all instances)
    static inline fc::ClassWide<int> ProjectileStatusNumber{0};

    // lifecycle
    void beforeFirstFrame() override;
    void frameUpdate() override;
    void becameInactive() override;

private:
    fc::Sequence Release();
    void chooseTarget();
};

class ParkerProjectile : public SpecialEffect {
public:
    fc::Ref<fc::GameObject> Direction;
    fc::Ref<fc::GameObject> projectilePos;
    bool projectileReleased = false;
    float ProjectileSpeed = 6.0f;
    float waitTime = 0.2f;       // seconds before release
    bool timedRelease = false;   // the 3 s lifetime has been started

    // lifecycle
    void beforeFirstFrame() override;
    void frameUpdate() override;
    void becameInactive() override;

private:
    fc::Sequence Release();
    fc::Sequence maxedTime();
};

class NewGenProjectile : public SpecialEffect {
public:
    fc::Ref<fc::GameObject> Direction;
    fc::Ref<fc::GameObject> projectilePos;
    fc::Ref<fc::GameObject> Viewer;   // a child shown shortly after launch (scene data)
    bool projectileReleased = false;
    float ProjectileSpeed = 10.0f;
    float transformTime = 0.1f;   // seconds before the viewer shows
    bool Checker = false;         // slow mode (scene data): speed 0.1 at release

    // lifecycle
    void beforeFirstFrame() override;
    void frameUpdate() override;
    void becameInactive() override;

private:
    fc::Sequence Release();
    fc::Sequence ViewNow();
};
