/*
 * Integrates three scale values over frame time, writes them to the two objects' transforms, and
 * restarts them when the hint is hidden.
 */
#include "battle/PusheButtonVisual.h"

#include "platform/World.h"

void PusheButtonVisual::created() {
    hinterTrans = hinter;
    torusTrans = torus;
}

void PusheButtonVisual::frameUpdate() {
    const float dt = world().deltaTime();
    fc::Transform& bar = hinterTrans->transform();
    // At the default Speed the bar is gone after five seconds, when the ring is 5 wide and 2 high;
    // the ring keeps growing after that.
    if (bar.localScale.x > 0) {
        x -= dt * Speed;
        bar.localScale = fc::Vec3(x, 1, 1);
    } else {
        bar.localScale = fc::Vec3(0, 1, 1);
    }
    x2 += dt * 4 * Speed;
    y += dt * Speed;
    torusTrans->transform().localScale = fc::Vec3(x2, y, 1);
}

void PusheButtonVisual::becameInactive() {
    if (hinterTrans) hinterTrans->transform().localScale = fc::Vec3(1, 1, 1);
    if (torusTrans) torusTrans->transform().localScale = fc::Vec3(1, 1, 1);
    x = 1;
    x2 = 1;
    y = 1;
}
