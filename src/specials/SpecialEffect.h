// What the special moves' effect objects share: the removal (wait 0.1 s, then the end of that
// frame, then the object goes; started again every frame while its reason holds, the first to
// finish ends them all), and the homing flight of those that fly at a target point.
#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Sequence.h"
#include "platform/Templates.h"

class SpecialEffect : public fc::Component {
public:
    fc::Vec3 depthAxis{0, 0, 1};        // the stage's depth direction, along which hits are judged (scene data)
    fc::TemplateRef impact = nullptr;   // the look it leaves where it hits, standing in the world (scene data)

protected:
    void removeSoon() { startSequence(SetToDestroy()); }
    fc::Sequence SetToDestroy();

    // How a flying effect turns as it goes.
    enum class Facing { Local, World, None, LocalIdentity };
    // One frame of homing flight towards `target`: the step (the fraction speed × frame time of
    // the remaining way), the turn, and the hit test on depth alone (0 < |Δ| ≤ 0.5, or |Δ| < 1 with
    // `wideHit`). True on a hit.
    [[nodiscard]] bool homingStep(const fc::Vec3& target, float speed, Facing facing, bool wideHit = false);
    // Faces the target along the depth axis: none in front of it, half a turn behind it.
    void faceTarget(const fc::Vec3& target, Facing facing);
    // Leaves `impact` where the effect is, the first time it hits.
    void showImpact();
    // The special-hit effect at the enemy and the camera shake.
    static void hitWithShake();

private:
    bool impactShown_ = false;
};
