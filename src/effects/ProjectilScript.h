// The special moves' projectile: held at its anchor a moment, then released to glide towards the
// enemy's place from the hero's side; on arrival it asks for the special hit and a camera shake,
// then removes itself.
#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Sequence.h"

class ProjectilScript : public fc::Component {
public:
    fc::Ref<fc::GameObject> Direction;       // the target: the enemy's place
    fc::Ref<fc::GameObject> projectilePos;   // its own object
    bool projectileReleased = false;         // released from its anchor and flying
    float ProjectileSpeed = 2.4f;            // fraction of the remaining distance covered per second
    float waitTime = 0.4f;                   // seconds held at the anchor
    fc::Vec3 depthAxis{0, 0, 1};             // the stage's depth direction (scene data)

    // lifecycle
    void beforeFirstFrame() override;
    void frameUpdate() override;
    void becameInactive() override;

    [[nodiscard]] bool isRemoving() const { return removing; }

private:
    fc::Sequence releaseSequence();
    fc::Sequence removal();

    bool removing = false;   // the removal sequence is under way
};
