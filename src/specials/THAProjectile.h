// A special move's homing projectile that targets by its owner's role (hero → enemy, partner →
// partner's place, enemy → player) and hits with the special-hit effect and a shake.
//
// Like every homing projectile of the special moves, it waits a moment at its anchor, detaches
// and flies at its target point, closing a fraction of the remaining way every frame (fast at
// first, slowing near the target); the hit is judged on depth alone. It goes when its object is
// deactivated, and with no target at release.
#pragma once
#include "platform/ClassWide.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Sequence.h"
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
