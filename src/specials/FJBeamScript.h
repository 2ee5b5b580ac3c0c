// The FireJack beam: detaches from the hands, flies at the enemy when the special lets it go (the
// first beam to see the release takes it), and hits the enemy with the special-hit effect and a
// shake.
#pragma once
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Sequence.h"
#include "specials/SpecialEffect.h"

class FJBeamScript : public SpecialEffect {
public:
    bool flytowardHit = false;               // released and flying
    fc::Ref<fc::GameObject> Direction;       // the target point
    fc::Ref<fc::GameObject> projectilePos;   // its own object
    float ProjectileSpeed = 2.4f;            // fraction of the remaining way per second

    // lifecycle
    void becameActive() override;
    void frameUpdate() override;

private:
    fc::Sequence LetGo();
};
