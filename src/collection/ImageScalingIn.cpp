#include "collection/ImageScalingIn.h"

#include "platform/GameObject.h"
#include "platform/World.h"

void ImageScalingIn::beforeFirstFrame() {
    thisImage = &transform();
    SizeX = SizeY = startingSize;
    nowTimer = timer;
}

void ImageScalingIn::frameUpdate() {
    const float dt = world().deltaTime();
    thisImage->localScale = fc::Vec3(SizeX, SizeY, 1);

    // Grow past the peak, then settle back to just below full size.
    if (!largest) {
        if (SizeX <= endSize) {
            SizeX += dt * scalingInSpeed;
            SizeY += dt * scalingInSpeed;
        }
        if (SizeX > endSize) largest = true;
    } else if (SizeX >= 1) {
        SizeX -= dt * kShrinkPerSecond;
        SizeY -= dt * kShrinkPerSecond;
    }

    nowTimer -= dt;
    if (nowTimer <= 0) {
        reset();
        gameObject().setActive(false);
        return;
    }

    // Only the first picture to see the request pops in again.
    if (fc::takeRequest(restartScalingIn)) reset();
}

void ImageScalingIn::reset() {
    SizeX = SizeY = startingSize;
    nowTimer = timer;
    largest = false;
}
