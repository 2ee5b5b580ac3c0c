// The energy projectile: created in the thrower's hand, held there a moment, then released to
// glide towards the enemy's place; on arrival it asks for impact sparks and removes itself. Its
// visible part is shown a moment after creation.
#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Sequence.h"

class ProjectileWaitForTurn : public fc::Component {
public:
    fc::Ref<fc::GameObject> Direction;       // the target: the enemy's place
    fc::Ref<fc::GameObject> projectilePos;   // its own object
    fc::Ref<fc::GameObject> Viewer;          // the visible part, shown transformTime after creation
    bool projectileReleased = false;         // released from the hand and flying
    float ProjectileSpeed = 6.0f;            // fraction of the remaining distance covered per second
    float waitTime = 0.2f;                   // seconds held in the hand
    float transformTime = 0.2f;              // seconds before Viewer shows
    fc::Vec3 depthAxis{0, 0, 1};             // the stage's depth direction (scene data)

    // lifecycle
    void beforeFirstFrame() override;
    void frameUpdate() override;
    void becameInactive() override;

    [[nodiscard]] bool isRemoving() const { return removing; }

private:
    fc::Sequence releaseSequence();
    fc::Sequence showSequence();
    fc::Sequence removal();

    bool removing = false;   // the removal sequence is under way
};
