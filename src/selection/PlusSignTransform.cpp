/*
 * Moves one object toward another in a straight line, reading the target afresh each frame so that
 * a moving target is followed.
 */
#include "selection/PlusSignTransform.h"

#include "platform/World.h"

void PlusSignTransform::beforeFirstFrame() {
    locA = firstPosition;
    locB = destinationPos;
    tempLoc = locA->transform().position();
}

void PlusSignTransform::frameUpdate() {
    if (!locA || !locB) return;
    fc::Transform& a = locA->transform();
    const fc::Vec3 target = locB->transform().position();
    a.setPosition(tempLoc);
    // The step is applied next frame; at 0.02 s a frame it is 60 * 2 * 0.02 = 2.4 units.
    tempLoc = fc::moveTowards(tempLoc, target, stepSpeed * 2 * world().deltaTime());
    constexpr float kArrived = 0.001f;   // world units from the target
    if (fc::distance(a.position(), target) < kArrived) gameObject().destroy();
    locBPos = target;
}
