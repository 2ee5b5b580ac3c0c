// The special moves' beams and what holds them.
//
//   BeamSpawner        on a container: each activation creates a fresh beam as its child, so
//                      every switch-on shows a new one and every switch-off clears it
//   BeamScript,        a held beam glued to its container; goes when the container is switched off
//   N3BeamScript
//   FJBeamScript       the FireJack beam: detaches from the hands, flies at the enemy when the
//                      special lets it go (the first beam to see the release takes it)
//   DB3BeamScript,     the ray and the blaster ray: detach and fly at the enemy while their
//   GundartBeamScript  special's release is up (every such ray in that window goes)
//
// The flying ones hit the enemy with the special-hit effect and a shake.
#pragma once
#include "platform/ClassWide.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "specials/SpecialEffect.h"

class BeamSpawner : public fc::Component {
public:
    fc::TemplateRef whatToSpawn = nullptr;   // the effect created on each activation (scene data)

    // lifecycle
    void becameActive() override;
};

// A held beam: glued to its container, gone with its deactivation.
class HeldBeam : public SpecialEffect {
public:
    // lifecycle
    void frameUpdate() override;
    void becameInactive() override;
};

class BeamScript : public HeldBeam {};
class N3BeamScript : public HeldBeam {};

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

// The rays released while a special's flag is up (a frame end plus 0.1 s).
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

class DB3BeamScript : public ReleasedRay {
protected:
    [[nodiscard]] fc::ClassWide<bool>& release() const override;
    [[nodiscard]] bool wideHit() const override { return true; }
    [[nodiscard]] Facing facing() const override { return Facing::None; }
};

class GundartBeamScript : public ReleasedRay {
protected:
    [[nodiscard]] fc::ClassWide<bool>& release() const override;
    [[nodiscard]] bool wideHit() const override { return false; }
    [[nodiscard]] Facing facing() const override { return Facing::LocalIdentity; }
};
