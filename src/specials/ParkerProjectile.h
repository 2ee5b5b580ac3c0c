// A homing plane at the enemy: sparks on arrival, or after 3 s in any case.
//
// Like every homing projectile of the special moves, it waits a moment at its anchor, detaches
// and flies at its target point, closing a fraction of the remaining way every frame (fast at
// first, slowing near the target); the hit is judged on depth alone. It goes when its object is
// deactivated, and with no target at release.
#pragma once
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Sequence.h"
#include "specials/SpecialEffect.h"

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
