// The rays released while a special's flag is up (a frame end plus 0.1 s): they detach and fly at
// the enemy (every such ray in that window goes) and hit it with the special-hit effect and a
// shake.
#pragma once
#include "platform/ClassWide.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Sequence.h"
#include "specials/SpecialEffect.h"

class ReleasedRay : public SpecialEffect {
public:
    bool flytowardHit = false;
    fc::Ref<fc::GameObject> Direction;
    fc::Ref<fc::GameObject> projectilePos;
    float ProjectileSpeed = 2.4f;

    // lifecycle
    void becameActive() override;
    void beforeFirstFrame() override;
    void frameUpdate() override;

protected:
    [[nodiscard]] virtual fc::ClassWide<bool>& release() const = 0;
    [[nodiscard]] virtual bool wideHit() const = 0;
    [[nodiscard]] virtual Facing facing() const = 0;

private:
    fc::Sequence LetGo();
};
