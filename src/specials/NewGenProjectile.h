// A homing projectile that detaches at once, grows and shows its viewer; sparks on arrival.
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
