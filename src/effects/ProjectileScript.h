// The energy projectile whose flight waits for a shooter: it stays in the hand until a spawner
// has fired (ProjectileStatusNumber set), then glides towards the enemy's place; on arrival it
// asks for impact sparks and removes itself. It goes 3 seconds after creation in any case.
#pragma once
#include "platform/ClassWide.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Sequence.h"

class PlayerScript;

class ProjectileScript : public fc::Component {
public:
    fc::Ref<fc::GameObject> Direction;       // the target: the enemy's place
    fc::Ref<fc::GameObject> projectilePos;   // its own object
    float speedProjectile = 8.0f;            // fraction of the remaining distance covered per second
    fc::Ref<PlayerScript> playerstat;        // the fighter among its parents when it starts
    fc::Vec3 depthAxis{0, 0, 1};             // the stage's depth direction (scene data)

    // role number of the fighter whose spawner fired last; 0: these projectiles do not fly
    static inline fc::ClassWide<int> ProjectileStatusNumber{0};

    // lifecycle
    void beforeFirstFrame() override;
    void frameUpdate() override;

    [[nodiscard]] bool isRemoving() const { return removing; }

private:
    fc::Sequence timeOut();
    fc::Sequence removal();

    bool removing = false;   // the arrival's removal sequence is under way
};
